#pragma once
// Allocation-free ray queries for everything that finds the ground under it. Two shared buffers of ten
// hits hold the results: an array handed out is valid only until the next query of this class.

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "engine/physics/Physics2D.h"

namespace Engine {
class Collider2D;
}

namespace ZUB_Core::Utilities {

class RaycastHelper {
public:
    static constexpr int BufferSize = 10;
    using Hits = std::array<Engine::RaycastHit, BufferSize>;

    /// The hit on collToHit along an all but endless ray (9999 units), triggers included.
    static std::pair<bool, Engine::RaycastHit> GetRayHit2D(glm::vec2 source, glm::vec3 dir,
                                                           const Engine::Collider2D* collToHit);
    /// The shared output: the solid hits first, in the order the physics query listed them.
    static Hits& GetAllRayHitsNonTrigger(glm::vec2 source, glm::vec3 dir, float rayLength);
    static Hits& GetAllRayHitsNonTrigger(glm::vec2 source, glm::vec3 dir,
                                         const Engine::Collider2D* ignoredSelf, float rayLength);
    /// The shared output sorted by distance; nullptr when it holds no hit.
    static Hits* GetAllRayHitsNonTriggerSorted(bool closestFirst, glm::vec2 source, glm::vec3 dir,
                                               float rayLength);
    static Hits* GetAllRayHitsNonTriggerSorted(bool closestFirst, glm::vec2 source, glm::vec3 dir,
                                               const Engine::Collider2D* ignoredSelf, float rayLength);
    /// The nearest solid hit, or an empty one.
    static Engine::RaycastHit GetClosestRayHit(glm::vec2 source, glm::vec3 dir, float rayLength);
    static Engine::RaycastHit GetClosestRayHit(glm::vec2 source, glm::vec3 dir,
                                               const Engine::Collider2D* ignoredSelf, float rayLength);

private:
    static Hits& RawHits();
    static Hits& Output();
    static void Cast(glm::vec2 source, glm::vec3 dir, float rayLength);
    static Hits* Sort(bool closestFirst);
};

}  // namespace ZUB_Core::Utilities

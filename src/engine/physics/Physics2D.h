#pragma once
// The physics world's settings and queries. Queries see every transform as it is now, allocate nothing
// and write into the caller's buffers. Layer masks have bit n set for layer n.

#include <limits>
#include <span>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"

namespace Engine {

class Collider2D;

/// Where a ray meets a collider. An empty hit (no collider) is all zero.
struct RaycastHit {
    Ref<Collider2D> collider;
    glm::vec2 point{0};   // world units
    glm::vec2 normal{0};  // unit, facing the ray; against the ray when it starts inside the collider
    float distance = 0;   // world units from the origin
    float fraction = 0;   // distance over the ray's length (0 for an endless ray)

    explicit operator bool() const { return static_cast<bool>(collider); }
};

namespace Physics2D {

constexpr int AllLayers = -1;
constexpr float Endless = std::numeric_limits<float>::infinity();

/// Units/s^2; (0, -9.81) unless set.
glm::vec2 Gravity();
void SetGravity(glm::vec2 gravity);

/// The nearest collider along the ray, triggers and one the ray starts in included (at distance 0).
RaycastHit Raycast(glm::vec2 origin, glm::vec2 direction, float distance = Endless,
                   int layerMask = AllLayers);
/// Every collider along the ray, nearest first, each once; at most hits.size() of them (the nearest).
/// Returns how many were written.
int RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, std::span<RaycastHit> hits,
               int layerMask = AllLayers);

/// The colliders that hold a point; at most results.size() of them. Returns how many were written.
int OverlapPoint(glm::vec2 point, std::span<Ref<Collider2D>> results, int layerMask = AllLayers);

}  // namespace Physics2D
}  // namespace Engine

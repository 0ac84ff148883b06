#pragma once
// A wall in a segment that crabs do not walk through; only its box's bounds matter, and the editor
// outline shows them.

#include "engine/scene/Component.h"

namespace Engine {
class BoxCollider2D;
}
namespace ZUB::Utilities {
class DrawDebugCube;
}

namespace Kiro::Enemies {

class CrabInvisbleWall : public Engine::Component {
public:
    /// The box's size once the wall is enabled, in world units.
    static constexpr float Size = 2;

    Engine::Ref<Engine::BoxCollider2D> Coll() const { return coll; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::BoxCollider2D> coll;
    Engine::Ref<ZUB::Utilities::DrawDebugCube> debugCube;
};

}  // namespace Kiro::Enemies

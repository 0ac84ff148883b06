#pragma once
// An editing aid: with the debug-draw layer on, shows how far ahead of the rider the object lives.

#include "engine/scene/Component.h"

namespace Engine {
class Collider2D;
}

namespace Kiro::Level {

class LevelObjectLifeSpawnPreview : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void ShowHideGizmos() { isShowing = !isShowing; }

    float lifeSpanUntilPlayer = 4;  // world units to the right of the object
    Engine::Ref<Engine::Collider2D> coll;
    bool isShowing = true;

protected:
    void OnLateUpdate() override;
};

}  // namespace Kiro::Level

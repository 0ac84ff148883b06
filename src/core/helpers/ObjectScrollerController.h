#pragma once
// Slides its object left at the level's speed.

#include "engine/scene/Component.h"

namespace Kiro::Level {
class ILevel;
}

namespace Kiro::Utils {

class ObjectScrollerController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    float ScrollSpeedMultiplier() const { return scrollSpeedMultiplier; }

    float scrollSpeedMultiplier = 1;

protected:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<Kiro::Level::ILevel> levelCtrl;
};

/// Slides left at a speed drawn anew each time it is enabled.
class ObjectRandomScrollerController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    glm::vec2 minMaxScrollSpeedMultiplier{1, 1};
    float scrollSpeedMultiplier = 1;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<Kiro::Level::ILevel> levelCtrl;
};

class Collider2D;

/// Slides left and wraps to the right edge of a parent's collider once it passes its left edge.
class EnvironmentScrollerController : public ObjectScrollerController {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Collider2D> parentColl;
};

}  // namespace Kiro::Utils

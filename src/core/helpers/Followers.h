#pragma once
// Objects that keep their place relative to another object or to the screen's edge.

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}
namespace Kiro::Game {
class IGame;
}

namespace ZUB_Core::Utilities {

/// Keeps its x and y on the current rider's, plus an offset; stays put while there is no rider.
class FollowPlayer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    glm::vec2 offset{0};

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    Engine::Ref<Kiro::Game::IGame> gameCtrl;
};

class FollowTransform : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    Engine::Ref<Engine::Object> transToFollow;
    glm::vec3 offset{0};

private:
    void OnUpdate() override;
};

/// Keeps its x on a viewport x (1: the right edge) on every aspect ratio.
class AlignToScreenPoint : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    float screenPointOffset = 1;

protected:
    void OnEnable() override;
    virtual void AlignToDeviceAspectRatio();

private:
    void OnUpdate() override { AlignToDeviceAspectRatio(); }
    Engine::Ref<Engine::Camera> mainCam;
};

}  // namespace ZUB_Core::Utilities

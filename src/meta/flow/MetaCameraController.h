#pragma once
// The meta screen's camera with its two views: the idle view and the view of the gear screen. It glides
// from one to the other on request.
//
//     MetaCameraController: {cam: Camera, idlePos: IdleView, gearsPos: GearsView}

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Kiro::Meta {

class MetaCameraController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Moves the camera to the world position of `targetPos` over `duration` seconds.
    void TransitionTo(const Engine::Object& targetPos, float duration);

    Engine::Ref<Engine::Object> IdlePos() const { return idlePos; }
    Engine::Ref<Engine::Object> GearsPos() const { return gearsPos; }

    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::Object> idlePos;
    Engine::Ref<Engine::Object> gearsPos;
};

}  // namespace Kiro::Meta

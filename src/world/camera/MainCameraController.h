#pragma once
// The run's camera: follows the boat, then the rider at a lead that grows with the screen's width, at a
// height chosen by what the rider is doing, and shakes when the rider is hit.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "world/camera/IMainCamera.h"

namespace Engine {
class Camera;
class ParticleSystem;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Boat {
class BoatController;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Player {
class IPlayer;
}

namespace Kiro::CameraControl {

class MainCameraData;

class MainCameraController : public Engine::Component, public IMainCamera {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(Engine::Ref<Level::ILevel> levelCtrl) override;

    /// Where the camera stands now; while it follows in physics steps, where the last step put it.
    glm::vec3 Position() const;
    /// Puts the camera there at once (frame updates).
    void MoveTo(glm::vec3 position);
    /// Puts the camera there from a physics step: it is drawn between its last two steps, like the rider.
    void StepTo(glm::vec3 position);
    /// A short shake of the camera, over where it is put.
    void Shake();

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<MainCameraData> Data() const { return data; }
    Engine::Ref<Engine::Camera> Cam() const { return cam; }

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<MainCameraData> data;
    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::ParticleSystem> confettiFX;
    glm::vec3 defaultPos{0, 0, -34};

    Engine::Ref<Boat::BoatController> CurrentBoatCtrl;
    /// The rider, from the moment it drops from the boat.
    Engine::Ref<Player::IPlayer> Player;
    Engine::Ref<Level::ILevel> LevelCtrl;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Engine::Ref<Events::IEvent> eventCtrl;
    bool stepping = false;  // moved by physics steps, drawn between them
    glm::vec3 lastStepPos{0};
    glm::vec3 stepPos{0};
    double lastStepTime = 0;  // scaled seconds
    glm::vec3 lensRest{0};    // the camera's place on the rig
};

}  // namespace Kiro::CameraControl

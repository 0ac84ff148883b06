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

private:
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::CameraControl

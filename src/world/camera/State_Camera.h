#pragma once
// The camera's states: init, following the boat, following the rider, idle, debug and centring on the
// rider. Each is a component on its own child object of the camera's state machine.

#include "core/fsm/FSM_GameState.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IDebug;
class IGame;
}  // namespace Kiro::Game
namespace Kiro::UI {
class IMainUI;
}
namespace QEL::InputDevice {
class ITouch;
}
namespace Kiro::Player {
class IPlayer;
enum class PlayerHitType : int;
}  // namespace Kiro::Player

namespace Kiro::CameraControl {

class MainCameraController;
class MainCameraData;

class State_Camera_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override { RegisterEvents(); }
    void OnDeactivate() override { UnregisterEvents(); }
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}

protected:
    void OnCreate() override;

    Engine::Ref<MainCameraController> Ctrl;
    Engine::Ref<MainCameraData> Data;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<Engine::Camera> Cam;
    Engine::Ref<Events::IEvent> EventCtrl;
    Engine::Ref<Game::IDebug> DebugCtrl;
    Engine::Ref<UI::IMainUI> UiCtrl;
    Engine::Ref<Game::IGame> GameCtrl;
    Engine::Ref<QEL::InputDevice::ITouch> TouchCtrl;
};

/// Goes on at once: to the debug state in debug mode, else to following the boat.
class State_Camera_Init : public State_Camera_Base {
public:
    void OnActivate() override;
};

class State_Camera_FollowBoat : public State_Camera_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

protected:
    void OnUpdate() override;

private:
    glm::vec3 Target() const;
    void OnLevelMissionStarted();
    void OnPlayerDroppedFromBoat(Engine::Ref<Player::IPlayer> player);

    glm::vec3 currentVelocity{0};
    bool abilitySelected = false;  // the mission has started
};

class State_Camera_FollowPlayer : public State_Camera_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    /// Where the camera heads for this step, before smoothing; x and y only.
    glm::vec2 TargetFor(Player::IPlayer& player) const;
    /// The smoothing time for the rider's situation, seconds.
    float SmoothTimeFor(Player::IPlayer& player) const;

protected:
    void OnFixedUpdate() override;

private:
    float TargetY(Player::IPlayer& player) const;
    float LookAheadOnWave(float vy) const;
    float LookAheadInSky(float vy, float factor) const;
    float LookAheadUnderwater() const;
    void OnPlayerHit(Engine::Ref<Player::IPlayer> player, int value, Player::PlayerHitType hitType);
    void OnPlayerEnteredBoat();
    void OnPlayAgainButtonClicked();

    glm::vec3 currentVelocity{0};
};

class State_Camera_Idle : public State_Camera_Base {};

class State_Camera_Debug : public State_Camera_Base {};

/// Centres x on the rider until the mission starts; nothing in the run enters it.
class State_Camera_CenterOnPlayer : public State_Camera_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

protected:
    void OnFixedUpdate() override;

private:
    void OnLevelMissionStarted();

    glm::vec3 currentVelocity{0};
};

}  // namespace Kiro::CameraControl

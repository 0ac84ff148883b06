#pragma once
// The octopus boss's states, in the order of its cycle: Init, Idle (hidden under the sea, scrolling in),
// Appear (the rise), Shoot, MoveForward, HandsAttack, MoveBack and MoveOut (the sinking, with its
// curved bullets), then Idle again.

#include "core/fsm/FSM_GameState.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Camera;
class Curve;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Player {
class IPlayer;
}

namespace Kiro::Enemies {

class OctobossController;
class OctobossData;

class State_Octoboss_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    static constexpr float HiddenY = -7.2f;
    static constexpr float FightY = 3.1f;

    void OnActivate() override;
    void OnDeactivate() override;

    Engine::Ref<OctobossController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<OctobossData> Data;
    Engine::Ref<Kiro::Game::IGame> GameCtrl;

protected:
    void OnCreate() override;
    void RegisterEvents();
    void UnregisterEvents();
    /// The boss is removed at once, whatever it is doing.
    void OnEnemyKilled();
    void PlaceSplash();
    /// The rider's height, smoothed, for the states that follow it.
    void FollowRider(const Engine::Ref<Kiro::Player::IPlayer>& player, float& velocity);
};

/// A move from a start to a target along a curve of its progress.
class State_Octoboss_Move : public State_Octoboss_Base {
protected:
    void Begin(glm::vec3 target, float waitFirst);
    /// Advances the progress and places the boss; true once it has reached 1.
    bool Step(const Engine::Curve& curve, float speed, bool limited);

    glm::vec3 startPos{0}, targetPos{0};
    float lerpValue = 0;
    bool canMove = false;

private:
    Engine::Routine MoveAfter(float seconds);
};

class State_Octoboss_Init : public State_Octoboss_Base {
public:
    void OnActivate() override;
};

class State_Octoboss_Idle : public State_Octoboss_Base {
public:
    static constexpr float AppearAtScreenX = 0.85f;
    void OnActivate() override;

protected:
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Camera> mainCam;
};

class State_Octoboss_Appear : public State_Octoboss_Move {
public:
    void OnActivate() override;

protected:
    void OnUpdate() override;

private:
    bool splashShown = false;
};

class State_Octoboss_Shoot : public State_Octoboss_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void OnUpdate() override;

private:
    Engine::Routine PlaceShot();
    Engine::Routine ShowShootingLook();

    float shootTimer = 0;
    Engine::Ref<Kiro::Player::IPlayer> player;
    float currentVelocity = 0;
    int shootCounter = 0;  // shots requested
    int shotsPlaced = 0;
};

class State_OctoBoss_MoveForward : public State_Octoboss_Move {
public:
    static constexpr float InFrontOfRider = 7;
    void OnActivate() override;

protected:
    void OnUpdate() override;
};

class State_Octoboss_HandsAttack : public State_Octoboss_Base {
public:
    static constexpr const char* HandTrigger = "TriggerHand";
    static constexpr const char* ArmState = "ArmAnim01";
    void OnActivate() override;

protected:
    void OnUpdate() override;

private:
    Engine::Routine Arms();

    Engine::Ref<Kiro::Player::IPlayer> player;
    float currentVelocity = 0;
};

class State_Octoboss_MoveBack : public State_Octoboss_Move {
public:
    static constexpr float BackOff = 5;
    void OnActivate() override;

protected:
    void OnUpdate() override;
};

class State_Octoboss_MoveOut : public State_Octoboss_Move {
public:
    void OnActivate() override;

protected:
    void OnUpdate() override;

private:
    bool landSplashSpawned = false;
};

}  // namespace Kiro::Enemies

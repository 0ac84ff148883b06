#pragma once
// The shark's states: Idle (unseen, scrolling in), the fin pass, the dash from the right, the dash from
// the left, the jump from below, the bomb volley and the swim-off, after which the loop starts over at
// the dash from the right.

#include "core/fsm/FSM_GameState.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Camera;
}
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

class SharkController;
class SharkData;

class State_Shark_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::Ref<Kiro::Game::IGame> GameCtrl;
    Engine::Ref<SharkController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<SharkData> Data;

protected:
    void OnCreate() override;
    void RegisterEvents();
    void UnregisterEvents();
    /// The shark is removed at once, whatever it is doing.
    void OnEnemyKilled();
    /// The world x of a viewport x at the camera's distance from the shark's plane.
    float ViewportX(float u) const;
    float WaveHeight() const;
    void SetSprites(bool anticipation, bool attack);
    void SetScaleX(float x);
    void Place(glm::vec3 at);

    Engine::Ref<Engine::Camera> mainCam;
};

class State_Shark_Idle : public State_Shark_Base {
public:
    void OnActivate() override;

protected:
    void OnUpdate() override;
};

/// The template of the fin pass, the dashes and the jump: placed off screen, an arrow, a wait, a run.
class State_Shark_Attack : public State_Shark_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    virtual void GetAttackSpeed();
    virtual void ShowWarning();
    virtual void SetColl();
    virtual void SetSprites();
    virtual glm::vec3 GetSpawnPos() { return glm::vec3(0); }
    virtual glm::vec3 GetTargetPos() { return glm::vec3(0); }
    virtual void ChangeState() {}
    virtual Engine::Routine AttackAfter();
    void OnUpdate() override;
    virtual void AlignToWaveTop() {}

    bool canAttack = false;
    glm::vec3 spawnPos{0}, targetPos{0};
    float lerpValue = 0;
    float attackSpeed = 0;
};

class State_Shark_Anticipate : public State_Shark_Attack {
protected:
    void GetAttackSpeed() override;
    void ShowWarning() override {}
    glm::vec3 GetSpawnPos() override;
    glm::vec3 GetTargetPos() override;
    void ChangeState() override;
    Engine::Routine AttackAfter() override;
    void AlignToWaveTop() override;
};

class State_Shark_AttackFromRight : public State_Shark_Attack {
public:
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    glm::vec3 GetSpawnPos() override;
    glm::vec3 GetTargetPos() override;
    void ChangeState() override;
};

class State_Shark_AttackFromLeft : public State_Shark_Attack {
public:
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    glm::vec3 GetSpawnPos() override;
    glm::vec3 GetTargetPos() override;
    void ChangeState() override;
};

class State_Shark_AttackFromBottom : public State_Shark_Attack {
public:
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void GetAttackSpeed() override;
    void SetColl() override;
    void SetSprites() override;
    glm::vec3 GetSpawnPos() override;
    glm::vec3 GetTargetPos() override;
    void OnUpdate() override;

private:
    float yStartPos = 0;
    bool splashed = false;
};

class State_Shark_ShootBombs : public State_Shark_Base {
public:
    void OnActivate() override;

protected:
    void OnUpdate() override;

private:
    void FollowPlayer();
    void UpdateShooting();
    Engine::Routine MoveOutAfter();

    glm::vec3 spawnPos{0}, targetPos{0};
    float lerpValue = 0;
    float shootTimer = 0;
    int shootCounter = 0;
    bool waitingForNextState = false;
    Engine::Ref<Kiro::Player::IPlayer> player;
    float upDownLerp = 0;
};

class State_Shark_MoveOut : public State_Shark_Base {
public:
    void OnActivate() override;

protected:
    void OnUpdate() override;

private:
    glm::vec3 spawnPos{0}, targetPos{0};
    float lerpValue = 0;
};

}  // namespace Kiro::Enemies

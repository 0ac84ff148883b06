/*
 * Declares the state components that drive a piranha on top of a common base. The base's protected
 * references to controller, data, state machine, animation, game and player are what both concrete
 * states work with. Both override OnActivate a second time, so the base's version runs there only
 * when the override calls it.
 */
#pragma once
// The piranha's states: Init picks a random pace for its swim loop, Idle swims left for good.

#include "core/fsm/FSM_GameState.h"
#include "engine/animation/AnimationRef.h"

namespace Engine {
class SkeletonAnimation;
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

class PiranhaController;
class PiranhaData;

class State_Piranha_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    // Empty so that a state with nothing to undo need not define it.
    void OnDeactivate() override {}

protected:
    void OnCreate() override;
    void RegisterEvents() {}
    void UnregisterEvents() {}

    Engine::Ref<PiranhaController> Ctrl;
    Engine::Ref<PiranhaData> Data;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<Engine::SkeletonAnimation> MainAnim;
    Engine::Ref<Kiro::Game::IGame> GameCtrl;
    Engine::Ref<Kiro::Player::IPlayer> player;
};

class State_Piranha_Init : public State_Piranha_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

    Engine::AnimationRef idleAnim;
};

class State_Piranha_Idle : public State_Piranha_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

protected:
    void OnUpdate() override;

private:
    float speed = 0;  // factor on the level speed
};

}  // namespace Kiro::Enemies

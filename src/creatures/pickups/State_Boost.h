#pragma once
// The booster pickup's states: idle (swimming along with the world, collider on) and taken (collider
// off, its pop played once, then released).

#include "core/fsm/FSM_GameState.h"
#include "engine/animation/AnimationRef.h"

namespace Engine {
class TrackEntry;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Pickup {

class BoosterPickupController;

class State_Boost_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void OnCreate() override;

    Engine::Ref<BoosterPickupController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;

private:
    void OnPickedUp();
};

class State_Boost_Idle : public State_Boost_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

private:
    void OnUpdate() override;

    Engine::AnimationRef animRefSwimAbove, animRefSwimBelow;
    Engine::Ref<Engine::Object> trans;
};

class State_Boost_Pickup : public State_Boost_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnAnimComplete(Engine::TrackEntry& entry);

    Engine::AnimationRef animRef;
    Engine::Ref<Engine::TrackEntry> trackEntry;
};

}  // namespace Kiro::Pickup

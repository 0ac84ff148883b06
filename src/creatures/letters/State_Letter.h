#pragma once
// The letter pickup's states: idle (scrolling with the world, collider on) and taken (collider off, the
// letter fades while it grows for 0.4 s, then the pickup is released).

#include "core/fsm/FSM_GameState.h"
#include "engine/animation/AnimationRef.h"
#include "engine/scene/Routine.h"

namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Pickup {

class LetterPickupController;
class PickupData;

class State_Letter_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::Ref<LetterPickupController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<PickupData> Data;

protected:
    void OnCreate() override;

private:
    void OnPickedUp();
};

class State_Letter_Idle : public State_Letter_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

private:
    void OnUpdate() override;

    Engine::AnimationRef animRef;
    Engine::Ref<Engine::Object> trans;
};

class State_Letter_Pickup : public State_Letter_Base {
public:
    static constexpr float FadeTime = 0.4f;  // seconds
    static constexpr float GrowTo = 2;       // the letter's scale when it has faded

    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

private:
    Engine::Routine FadeAndRelease();

    Engine::AnimationRef animRef;
};

}  // namespace Kiro::Pickup

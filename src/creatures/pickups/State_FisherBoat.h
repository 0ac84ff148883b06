#pragma once
// The fisher boat's states: Init hands over to Idle at once; Idle drifts left on the wave top; Escape
// flees right at its own speed and releases the boat once it is well off the course.

#include "core/fsm/FSM_GameState.h"

namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Pickup {

class FisherBoatController;

class State_FisherBoat_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::Ref<FisherBoatController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;

protected:
    void OnCreate() override;
    /// Keeps the boat's x and puts it on the wave top.
    void StayOnWave() const;

private:
    void OnPlayerTouchedFishNet();
};

class State_FisherBoat_Init : public State_FisherBoat_Base {
public:
    void OnActivate() override;
};

class State_FisherBoat_Idle : public State_FisherBoat_Base {
private:
    void OnUpdate() override;
};

class State_FisherBoat_Escape : public State_FisherBoat_Base {
public:
    static constexpr float ReleaseX = 80;  // world x beyond which the boat has left the course

    void OnActivate() override;

private:
    void OnUpdate() override;
};

}  // namespace Kiro::Pickup

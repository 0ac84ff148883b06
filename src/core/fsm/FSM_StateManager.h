#pragma once
// The host of a state machine. Its states are the FSM_GameState components under its object; entering one
// activates that state's object and leaving deactivates it, which ends the state's routines.

#include <string>
#include <vector>

#include "core/fsm/FSM_GameState.h"
#include "engine/scene/Component.h"

namespace ZUB_Core::FSM {

class FSM_StateManager : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Leaves the current state and enters the first state of class T (or derived from T) under the host.
    template <class T>
    void ChangeState() {
        ChangeTo(object().GetComponentInChildren<T>(true), Engine::ComponentTypes::FullNameOf<T>());
    }

    Engine::Ref<FSM_GameState> currentState;
    Engine::Ref<FSM_GameState> initialState;
    Engine::Ref<FSM_GameState> LastState() const { return lastState; }
    void SetLastState(Engine::Ref<FSM_GameState> state) { lastState = state; }
    const std::vector<Engine::Ref<FSM_GameState>>& AllStates() const { return allStates; }

    /// Every enabled machine's current state, for the scripted player's `until` and `states`.
    static std::vector<const FSM_StateManager*> ActiveMachines();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void ChangeTo(FSM_GameState* next, const std::string& typeName);

    bool showStateChange = false;
    std::vector<Engine::Ref<FSM_GameState>> allStates;
    bool isApplicationQuitting = false;
    Engine::Ref<FSM_GameState> lastState;
};

}  // namespace ZUB_Core::FSM

/*
 * Runs one state at a time: enabling the machine switches off the state objects under it and
 * enters the initial state, and ChangeTo leaves the current state before entering the next.
 * Enabled machines also list themselves in a shared static vector, of which ActiveMachines returns
 * a copy.
 */
#include "core/fsm/FSM_StateManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/device/Log.h"

namespace ZUB_Core::FSM {

REGISTER_COMPONENT(FSM_GameState, "ZUB_Core.FSM.FSM_GameState");
REGISTER_COMPONENT(State_emptyState, "State_emptyState");
REGISTER_COMPONENT(FSM_StateManager, "ZUB_Core.FSM.FSM_StateManager");

namespace {
std::vector<const FSM_StateManager*>& EnabledMachines() {
    static std::vector<const FSM_StateManager*> machines;
    return machines;
}
}  // namespace

void FSM_StateManager::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(showStateChange));
    fields.Optional(FIELD(initialState));
    fields.State(FIELD(currentState));
    fields.State(FIELD(isApplicationQuitting));
    fields.Computed("LastState", [this] { return lastState; });
}

std::vector<const FSM_StateManager*> FSM_StateManager::ActiveMachines() { return EnabledMachines(); }

void FSM_StateManager::OnEnable() {
    EnabledMachines().push_back(this);
    isApplicationQuitting = false;
    allStates.clear();
    for (auto* state : object().GetComponentsInChildren<FSM_GameState>(true)) allStates.emplace_back(state);
    for (auto& state : allStates)
        if (state) state->object().SetActive(false);
    // Without an initial state the machine stays listed but idle until a ChangeState.
    if (!initialState) {
        Engine::Log::Error("FSM_StateManager PLEASE set initial state");
        currentState = nullptr;
        return;
    }
    currentState = initialState;
    currentState->object().SetActive(true);
    currentState->OnActivate();
}

void FSM_StateManager::OnDisable() {
    std::erase(EnabledMachines(), this);
    // Skipped once the application is quitting. Enabling the machine again starts from
    // initialState, not from the state left here.
    if (currentState && !isApplicationQuitting) currentState->OnDeactivate();
}

void FSM_StateManager::OnApplicationQuit() { isApplicationQuitting = true; }

void FSM_StateManager::ChangeTo(FSM_GameState* next, const std::string& typeName) {
    if (auto leaving = currentState) {
        // During OnDeactivate, currentState still names the leaving state and lastState the one
        // before it.
        leaving->object().SetActive(false);
        leaving->OnDeactivate();
        lastState = leaving;
    }
    // Set before OnActivate, so a state that calls ChangeState from there is itself left
    // correctly. After a null next, the following change has nothing to leave and lastState stays
    // as it is.
    currentState = next;
    if (!next) {
        Engine::Log::Warning("FSM_StateManager:: WARNING could not find State {}", typeName);
        return;
    }
    if (showStateChange) Engine::Log::Info("FSM_StateManager::activating state {}", typeName);
    next->object().SetActive(true);
    next->OnActivate();
}

}  // namespace ZUB_Core::FSM

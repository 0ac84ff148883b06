#pragma once
// A state of a machine: a component on one child object of the machine's host. Only the active state's
// object is active, so only its per-frame, physics-step and contact work runs.

#include "engine/scene/Component.h"

namespace ZUB_Core::FSM {

class FSM_GameState : public Engine::Component {
public:
    /// After the state's object has been activated.
    virtual void OnActivate() = 0;
    /// After the state's object has been deactivated, or when the host is disabled.
    virtual void OnDeactivate() = 0;
};

/// A state that does nothing, for machines that need one.
class State_emptyState : public FSM_GameState {
public:
    void OnActivate() override {}
    void OnDeactivate() override {}
};

}  // namespace ZUB_Core::FSM

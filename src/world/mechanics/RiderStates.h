#pragma once
// What the course and the camera ask of the rider's state machine: whether its current state is exactly
// one of some classes (a derived state does not count).

#include <typeinfo>

#include "core/fsm/FSM_GameState.h"

namespace Kiro::Player {
class IPlayer;
}

namespace Kiro::Mechanics::RiderStates {

/// The rider's current state, or nullptr without a machine or a state.
ZUB_Core::FSM::FSM_GameState* CurrentState(Player::IPlayer& player);

/// Whether the current state is of one of these classes exactly; include their headers where it is used.
template <class... States>
bool IsIn(Player::IPlayer& player) {
    const ZUB_Core::FSM::FSM_GameState* state = CurrentState(player);
    return state && ((typeid(*state) == typeid(States)) || ...);
}

}  // namespace Kiro::Mechanics::RiderStates

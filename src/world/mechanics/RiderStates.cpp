/*
 * Reads the current state out of the rider's machine as a plain pointer, whose exact type IsIn
 * compares.
 */
#include "world/mechanics/RiderStates.h"

#include "core/fsm/FSM_StateManager.h"
#include "rider/player/IPlayer.h"

namespace Kiro::Mechanics::RiderStates {

ZUB_Core::FSM::FSM_GameState* CurrentState(Player::IPlayer& player) {
    auto fsm = player.Fsm();
    return fsm ? fsm->currentState.Get() : nullptr;
}

}  // namespace Kiro::Mechanics::RiderStates

#include "world/mechanics/RiderStates.h"

#include "core/fsm/FSM_StateManager.h"
#include "rider/player/IPlayer.h"

namespace Kiro::Mechanics::RiderStates {

bool IsIn(Player::IPlayer& player, std::initializer_list<std::string_view> stateNames) {
    auto fsm = player.Fsm();
    if (!fsm || !fsm->currentState) return false;
    const std::string& current = fsm->currentState->Type().name;
    for (std::string_view name : stateNames)
        if (current == name) return true;
    return false;
}

}  // namespace Kiro::Mechanics::RiderStates

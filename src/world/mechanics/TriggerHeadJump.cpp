/*
 * Sends a rider who enters the zone into a head jump, handing over this trigger and the optional
 * goal. The PlayerCollider on the same object reports the contact while the component is enabled.
 */
#include "world/mechanics/TriggerHeadJump.h"

#include "core/fsm/FSM_StateManager.h"
#include "engine/assets/Fields.h"
#include "rider/player/IPlayer.h"
#include "rider/player/PlayerCollider.h"
#include "rider/player/State_Kiroer_Died.h"
#include "world/mechanics/RiderStates.h"

namespace Kiro::Mechanics {

REGISTER_COMPONENT(TriggerHeadJump, "Kiro.Mechanics.TriggerHeadJump");

void TriggerHeadJump::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(diveGoalTrans));
}

void TriggerHeadJump::OnCreate() {
    playerColl = Engine::Ref<Player::PlayerCollider>(GetComponent<Player::PlayerCollider>());
}

void TriggerHeadJump::OnEnable() {
    if (playerColl) playerColl->PlayerEntered.Subscribe(this, &TriggerHeadJump::OnPlayerEntered);
}

void TriggerHeadJump::OnDisable() {
    if (playerColl) playerColl->PlayerEntered.Unsubscribe(this, &TriggerHeadJump::OnPlayerEntered);
}

void TriggerHeadJump::OnPlayerEntered(Engine::Ref<Player::IPlayer> player) {
    if (!player) return;
    // A dead rider is not sent diving.
    using namespace Player;
    // The match is on exact types, so a class derived from one of these three, or a new death
    // state, has to be listed here to be held back. A rider without a current state passes the
    // check.
    if (RiderStates::IsIn<State_Kiroer_DiedInOcean, State_Kiroer_DiedOnWave, State_Kiroer_DiedInSky>(*player))
        return;
    player->EnteredHeadJump(Engine::Ref<TriggerHeadJump>(this), diveGoalTrans);
}

}  // namespace Kiro::Mechanics

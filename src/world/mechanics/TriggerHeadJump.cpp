#include "world/mechanics/TriggerHeadJump.h"

#include "core/fsm/FSM_StateManager.h"
#include "engine/assets/Fields.h"
#include "rider/player/IPlayer.h"
#include "rider/player/PlayerCollider.h"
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
    if (RiderStates::IsIn(*player,
                          {RiderStates::DiedInOcean, RiderStates::DiedOnWave, RiderStates::DiedInSky}))
        return;
    player->EnteredHeadJump(Engine::Ref<TriggerHeadJump>(this), diveGoalTrans);
}

}  // namespace Kiro::Mechanics

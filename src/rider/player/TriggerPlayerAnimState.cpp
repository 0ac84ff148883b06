/*
 * Listens, while enabled, to the PlayerEntered event of the PlayerCollider on the same object;
 * without such a collider it subscribes to nothing.
 */
#include "rider/player/TriggerPlayerAnimState.h"

#include "rider/player/PlayerCollider.h"

namespace Kiro::Player {

REGISTER_COMPONENT(TriggerPlayerAnimState, "Kiro.Player.TriggerPlayerAnimState");

void TriggerPlayerAnimState::Describe(Engine::Fields& fields) { fields.Optional(FIELD(animData)); }

void TriggerPlayerAnimState::OnCreate() {
    playerColl = Engine::Ref<PlayerCollider>(GetComponent<PlayerCollider>());
}

void TriggerPlayerAnimState::OnEnable() {
    if (playerColl) playerColl->PlayerEntered.Subscribe(this, &TriggerPlayerAnimState::OnPlayerEntered);
}

void TriggerPlayerAnimState::OnDisable() {
    // Names the same object and method as OnEnable, so just that subscription ends.
    if (playerColl) playerColl->PlayerEntered.Unsubscribe(this, &TriggerPlayerAnimState::OnPlayerEntered);
}

}  // namespace Kiro::Player

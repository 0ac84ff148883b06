#include "rider/player/PlayerHit.h"

#include "rider/player/IPlayer.h"
#include "rider/player/PlayerCollider.h"
#include "rider/player/PlayerController.h"

namespace Kiro::Player {

REGISTER_COMPONENT(PlayerHit, "Kiro.Player.PlayerHit");

void PlayerHit::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(hitType));
    fields.Optional(FIELD(hitValue));
}

void PlayerHit::OnCreate() { playerColl = Engine::Ref<PlayerCollider>(GetComponent<PlayerCollider>()); }

void PlayerHit::OnEnable() {
    if (playerColl) playerColl->PlayerEntered.Subscribe(this, &PlayerHit::OnPlayerEntered);
}

void PlayerHit::OnDisable() {
    if (playerColl) playerColl->PlayerEntered.Unsubscribe(this, &PlayerHit::OnPlayerEntered);
    // A hazard that goes lets go of the rider it carries, so the rider is not released with it.
    if (carried && carried->IsAttachedTo(object())) carried->LetGo();
    carried = {};
}

void PlayerHit::OnPlayerEntered(Engine::Ref<IPlayer> player) {
    int before = player->CurrentHealth();
    player->RemoveHealth(hitValue, hitType);
    // Only a lethal hit carries the rider away with the hazard.
    bool lethal = before > 0 && player->CurrentHealth() <= 0;
    if (!lethal || !IsAttaching(hitType)) return;
    if (auto body = player.As<PlayerController>()) {
        body->AttachTo(object());
        carried = body;
    }
}

}  // namespace Kiro::Player

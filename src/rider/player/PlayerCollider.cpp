/*
 * Filters the engine's contact callbacks down to those of the current player and passes them on as
 * events. PlayerOf makes that choice for all three callbacks, and an empty result means no event.
 */
#include "rider/player/PlayerCollider.h"

#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/physics/Collider2D.h"
#include "rider/player/IPlayer.h"

namespace Kiro::Player {

REGISTER_COMPONENT(PlayerCollider, "Kiro.Player.PlayerCollider");

void PlayerCollider::OnCreate() {
    gameCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Game::IGame>();
    coll = Engine::Ref<Engine::Collider2D>(GetComponent<Engine::Collider2D>());
}

Engine::Ref<IPlayer> PlayerCollider::PlayerOf(const Engine::Collider2D* other) const {
    if (!gameCtrl || !other) return {};
    auto player = gameCtrl->CurrentPlayer();
    // The test is for the very collider the player reports, so another collider on the rider does
    // not count. The player is asked for at each contact, so a change of current player needs no
    // update here.
    if (!player || player->Coll().Get() != other) return {};
    return player;
}

void PlayerCollider::OnTriggerEnter(Engine::Collider2D& other) {
    if (auto player = PlayerOf(&other)) PlayerEntered.Invoke(player);
}

void PlayerCollider::OnTriggerExit(Engine::Collider2D& other) {
    if (auto player = PlayerOf(&other)) PlayerExited.Invoke(player);
}

void PlayerCollider::OnCollisionEnter(const Engine::Collision& collision) {
    if (auto player = PlayerOf(collision.collider.Get())) PlayerCollided.Invoke(player, collision.collider);
}

}  // namespace Kiro::Player

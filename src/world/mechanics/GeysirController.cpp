/*
 * Tells a rider when it enters and leaves the jet, passing this geyser along so that the rider can
 * get at its collider. Contacts come from the PlayerCollider on the same object, subscribed to
 * while the component is enabled.
 */
#include "world/mechanics/GeysirController.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "rider/player/IPlayer.h"
#include "rider/player/PlayerCollider.h"

namespace Kiro::Mechanics {

REGISTER_COMPONENT(GeysirController, "Kiro.Mechanics.GeysirController");

void GeysirController::Describe(Engine::Fields& fields) { Component::Describe(fields); }

// OnEnable subscribes through playerColl, so it has to be set by then; on an object without a
// PlayerCollider the geyser reports no contacts.
void GeysirController::OnCreate() {
    coll = Engine::Ref<Engine::Collider2D>(GetComponent<Engine::Collider2D>());
    playerColl = Engine::Ref<Player::PlayerCollider>(GetComponent<Player::PlayerCollider>());
}

void GeysirController::OnEnable() {
    if (!playerColl) return;
    playerColl->PlayerEntered.Subscribe(this, &GeysirController::OnPlayerEntered);
    playerColl->PlayerExited.Subscribe(this, &GeysirController::OnPlayerExited);
}

void GeysirController::OnDisable() {
    if (!playerColl) return;
    playerColl->PlayerEntered.Unsubscribe(this, &GeysirController::OnPlayerEntered);
    playerColl->PlayerExited.Unsubscribe(this, &GeysirController::OnPlayerExited);
}

void GeysirController::OnPlayerEntered(Engine::Ref<Player::IPlayer> player) {
    // Only a rider under the water line is taken up.
    if (player && player->PlayerPos().y < 0) player->EnteredGeysir(Engine::Ref<GeysirController>(this));
}

// Not filtered by height as entering is: a rider who came in at y = 2 got no EnteredGeysir but
// still gets ExitedGeysir here, so an exit can reach the player without an entry before it.
void GeysirController::OnPlayerExited(Engine::Ref<Player::IPlayer> player) {
    if (player) player->ExitedGeysir(Engine::Ref<GeysirController>(this));
}

}  // namespace Kiro::Mechanics

/*
 * Ties a channel's collider to its particles and tells the player which channel it is in. Creation
 * finds the three components, enabling places the particles and subscribes to the player
 * collider's events, and disabling unsubscribes. The player holds the current channel, which lets
 * a newly entered one silence its predecessor.
 */
#include "world/mechanics/WindController.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "rider/player/IPlayer.h"
#include "rider/player/PlayerCollider.h"

namespace Kiro::Mechanics {

REGISTER_COMPONENT(WindController, "Kiro.Mechanics.WindController");

void WindController::Describe(Engine::Fields& fields) { Component::Describe(fields); }

void WindController::OnCreate() {
    pSystem = Engine::Ref<Engine::ParticleSystem>(GetComponentInChildren<Engine::ParticleSystem>(true));
    coll = Engine::Ref<Engine::Collider2D>(GetComponent<Engine::Collider2D>());
    playerColl = Engine::Ref<Player::PlayerCollider>(GetComponent<Player::PlayerCollider>());
}

void WindController::OnEnable() {
    // Particles are optional: without them, or without a collider, the channel still reports the
    // rider.
    if (pSystem && coll) {
        // The particles blow up from the channel's floor, across its whole width.
        Engine::Bounds2D bounds = coll->Bounds();
        pSystem->shape.scale = {bounds.Extents().x, 1, 1};
        glm::vec3 at = pSystem->object().Position();
        // Only x and y follow the collider; the particles keep their own z and so their depth in
        // the scene.
        pSystem->object().SetPosition({bounds.Center().x, bounds.min.y, at.z});
    }
    if (!playerColl) return;
    playerColl->PlayerEntered.Subscribe(this, &WindController::OnPlayerEntered);
    playerColl->PlayerExited.Subscribe(this, &WindController::OnPlayerExited);
}

void WindController::OnDisable() { UnsubscribeEvents(); }

// Can run twice for one enabling, first when another channel takes over and again from OnDisable.
void WindController::UnsubscribeEvents() {
    if (!playerColl) return;
    playerColl->PlayerEntered.Unsubscribe(this, &WindController::OnPlayerEntered);
    playerColl->PlayerExited.Unsubscribe(this, &WindController::OnPlayerExited);
}

void WindController::OnPlayerEntered(Engine::Ref<Player::IPlayer> player) {
    if (!player) return;
    // A rider passing from one channel into the next hears only the newer one from now on.
    if (auto current = player->CurrentWindCtrl()) current->UnsubscribeEvents();
    // Announced after the earlier channel is unsubscribed, so that channel's exit, which may come
    // later because the two can overlap, no longer reaches the player.
    player->EnteredWindChannel(Engine::Ref<WindController>(this));
}

void WindController::OnPlayerExited(Engine::Ref<Player::IPlayer> player) {
    if (player) player->ExitedWindChannel(Engine::Ref<WindController>(this));
}

}  // namespace Kiro::Mechanics

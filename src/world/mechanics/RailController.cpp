#include "world/mechanics/RailController.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "rider/player/PlayerCollider.h"

namespace Kiro::Mechanics {

REGISTER_COMPONENT(RailController, "Kiro.Mechanics.RailController");

void RailController::Describe(Engine::Fields& fields) { Component::Describe(fields); }

void RailController::OnCreate() {
    coll = Engine::Ref<Engine::Collider2D>(GetComponent<Engine::Collider2D>());
    playerColl = Engine::Ref<Player::PlayerCollider>(GetComponent<Player::PlayerCollider>());
}

void RailController::OnEnable() {
    if (playerColl) playerColl->PlayerCollided.Subscribe(this, &RailController::OnPlayerCollided);
}

void RailController::OnDisable() {
    if (playerColl) playerColl->PlayerCollided.Unsubscribe(this, &RailController::OnPlayerCollided);
}

// The rider's landing and rail states do the grinding; the rail itself only has to be recognised.
void RailController::OnPlayerCollided(Engine::Ref<Player::IPlayer>, Engine::Ref<Engine::Collider2D>) {}

}  // namespace Kiro::Mechanics

/*
 * Answers a touch with the effect, a hidden body and the ammo event; the object is neither
 * released nor disabled here.
 */
#include "creatures/pickups/FishBucketController.h"

#include "core/events/IEvent.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(FishBucketController, "Kiro.Pickup.FishBucketController");

void FishBucketController::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    SpawnPickupEffect();
    if (GeoObj()) GeoObj()->SetActive(false);
    if (EventCtrl()) EventCtrl()->InvokePlayerTouchedAmmo();
}

}  // namespace Kiro::Pickup

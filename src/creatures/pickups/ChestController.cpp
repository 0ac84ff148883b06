/*
 * Handles the touch of a chest, which is released last because the effect and label take their
 * position from it; without pickup data the touch does nothing and the chest stays.
 */
#include "creatures/pickups/ChestController.h"

#include "creatures/pickups/PickupData.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(ChestController, "Kiro.Pickup.ChestController");

void ChestController::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    auto* data = PickupDataOrNull();
    if (!data) return;
    PlaySfx(data->pickupSfx);
    SpawnPickupEffect();
    SpawnScoreEffect(object().Position(), Engine::Ref<Engine::Object>(&object()), data->pickupValue);
    ReleaseSelf();
}

}  // namespace Kiro::Pickup

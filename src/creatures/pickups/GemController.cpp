/*
 * Pays out a gem on touch: the label shows the same value that goes to the level collector.
 * Without a collector the gem still vanishes but is not counted; without data it stays.
 */
#include "creatures/pickups/GemController.h"

#include "core/game/ILevelCollector.h"
#include "creatures/pickups/PickupData.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(GemController, "Kiro.Pickup.GemController");

void GemController::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    auto* data = PickupDataOrNull();
    if (!data) return;
    PlaySfx(data->pickupSfx);
    SpawnPickupEffect();
    SpawnScoreEffect(object().Position(), Engine::Ref<Engine::Object>(&object()), data->pickupValue);
    if (LevelCollector()) LevelCollector()->AddGemScore(data->pickupValue);
    ReleaseSelf();
}

}  // namespace Kiro::Pickup

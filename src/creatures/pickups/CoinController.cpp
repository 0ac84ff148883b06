/*
 * Chooses a coin's look when it is enabled and, on a touch, plays the sound, spawns the effects,
 * adds the value to the level collector and releases the coin. The modifier is asked for anew at
 * the touch, so the sound follows its state at that moment.
 */
#include "creatures/pickups/CoinController.h"

#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "creatures/pickups/PickupData.h"
#include "engine/assets/Fields.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(CoinController, "Kiro.Pickup.CoinController");

void CoinController::Describe(Engine::Fields& fields) {
    PickupController::Describe(fields);
    fields.Optional(FIELD(normalObj));
    fields.Optional(FIELD(modifierObj));
}

bool CoinController::ExtraCoins() const {
    // Without a game this is false, so the coin falls back to its normal look and sound.
    return GameCtrl() && GameCtrl()->HasGameModifierType(Meta::GameModifierType::GameModifierExtraCoins);
}

void CoinController::OnEnable() {
    PickupController::OnEnable();
    const bool extra = ExtraCoins();
    if (modifierObj) modifierObj->SetActive(extra);
    if (normalObj) normalObj->SetActive(!extra);
}

void CoinController::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    auto* data = PickupDataOrNull();
    if (!data) return;
    PlaySfx(ExtraCoins() ? data->pickupModifierSfx : data->pickupSfx);
    SpawnPickupEffect();
    SpawnScoreEffect(object().Position(), Engine::Ref<Engine::Object>(&object()), data->pickupValue);
    if (LevelCollector()) LevelCollector()->AddCoinScore(data->pickupValue);
    ReleaseSelf();
}

}  // namespace Kiro::Pickup

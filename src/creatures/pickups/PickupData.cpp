/*
 * Registers the pickup data types and lists the fields each one reads from content. FishBagData
 * describes PickupData's fields before its own and shares its preload, while FishBucketData builds
 * on LevelObjectData alone.
 */
#include "creatures/pickups/PickupData.h"

#include "creatures/pickups/FishData.h"
#include "engine/assets/Fields.h"
#include "meta/fridge/IngredientData.h"
#include "rider/projectiles/BulletData.h"

namespace Kiro::Pickup {

REGISTER_DATA(PickupData, "Kiro.Pickup.PickupData");
REGISTER_DATA(FishBagData, "Kiro.Pickup.FishBagData");

void PickupData::Describe(Engine::Fields& fields) {
    LevelObjectData::Describe(fields);
    fields.Optional(FIELD(ingredientData));
    fields.Optional(FIELD(pickupValue));
    fields.Optional(FIELD(pickupSfx));
    fields.Optional(FIELD(pickupModifierSfx));
}

// The template is awaited before the sound, so the two loads run one after the other. A pickup
// without valid touch audio finishes after its template.
Engine::Routine PickupData::PreLoadAssetReferences() {
    co_await LoadAssetRef(assetRef);
    if (pickupSfx.HasValidAudio()) co_await pickupSfx.audio.Load();
}

void FishBagData::Describe(Engine::Fields& fields) {
    PickupData::Describe(fields);
    fields.Optional(FIELD(sfxPickup));
    fields.Optional(FIELD(fishType));
    fields.Optional(FIELD(amount));
}

REGISTER_DATA(FishBucketData, "Kiro.Pickup.FishBucketData");
REGISTER_DATA(Fish::FishAutoSpawnerData, "Kiro.Pickup.Fish.FishAutoSpawnerData");

// The bucket has no pickup value or ingredient, so it goes straight to the LevelObjectData fields.
void FishBucketData::Describe(Engine::Fields& fields) {
    LevelObjectData::Describe(fields);
    fields.Optional(FIELD(sfxPickup));
    fields.Optional(FIELD(bulletData));
}

}  // namespace Kiro::Pickup

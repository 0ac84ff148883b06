#pragma once
// The tuning of a pickup: what it is worth and the sounds of its touch. Coins and gems count `pickupValue`
// into the run tally; ingredient pickups report `pickupValue` of the fridge's ingredient named by
// `ingredientData`.

#include "core/audio/AudioData.h"
#include "engine/scene/Ref.h"
#include "world/level/LevelObjectData.h"

namespace Kiro::Meta {
class IngredientData;
}

namespace Kiro::Pickup {

namespace Fish {
class FishData;
}

class PickupData : public Level::LevelObjectData {
public:
    void Describe(Engine::Fields& fields) override;
    /// Loads the pickup's template, then its touch sound.
    Engine::Routine PreLoadAssetReferences() override;

    /// Found in the fridge by its name when the pickup is taken.
    Engine::Ref<Meta::IngredientData> ingredientData;
    int pickupValue = 0;
    Audio::AudioData pickupSfx;
    /// The coin's sound while the extra-coins modifier is active.
    Audio::AudioData pickupModifierSfx;
};

/// A bag that bursts into `amount` fish, one score label each.
class FishBagData : public PickupData {
public:
    void Describe(Engine::Fields& fields) override;

    /// The sound of each fish of the burst.
    Audio::AudioData sfxPickup;
    /// Only its value is used: the number each label of the burst shows.
    Engine::Ref<Fish::FishData> fishType;
    int amount = 10;
};

}  // namespace Kiro::Pickup

namespace Kiro::Player {
class BulletData;
}

namespace Kiro::Pickup {

/// The fish bucket's data: the rider's ammunition in a boss segment. Its fields are notes for the
/// content; the bucket itself only arms the rider.
class FishBucketData : public Level::LevelObjectData {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::ClipRef sfxPickup;
    Engine::Ref<Player::BulletData> bulletData;
};

namespace Fish {
/// Marks a fish auto-spawner's placement in a segment.
class FishAutoSpawnerData : public Level::LevelObjectData {};
}  // namespace Fish

}  // namespace Kiro::Pickup

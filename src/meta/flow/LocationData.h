#pragma once
// A place the rider can play at: its meta surroundings, its run section and, maybe, its food truck.
// Saved as a LocationSaveData record.

#include "core/save/ISaveLoadReset.h"
#include "engine/assets/Assets.h"
#include "meta/economy/ItemData.h"
#include "meta/progression/TruckData.h"

namespace Kiro::Gameplay {
class GameplayData;
}

namespace Kiro::Meta {

struct LocationSaveData {
    /// The truck's record; meaningful only when `hasTruckSaveData` (a location without a truck has none).
    TruckSaveData truckSaveData;
    bool hasTruckSaveData = false;
    int playRounds = 0;
    int collectedShards = 0;
    bool isPurchased = false;
    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(truckSaveData));
        fields.Optional(FIELD(hasTruckSaveData));
        fields.Optional(FIELD(playRounds));
        fields.Optional(FIELD(collectedShards));
        fields.Optional(FIELD(isPurchased));
    }
};

class LocationData : public ItemData, public Save::ISaveLoadReset<LocationSaveData> {
public:
    void Describe(Engine::Fields& fields) override;

    LocationSaveData Save() override;
    /// Takes the shards, ownership and rounds; the truck, when there is one, takes its own record.
    void Load(const LocationSaveData& record) override;
    void ResetToDefault() override;

    /// The location's meta surroundings.
    Engine::TemplateRef metaEnvironmentRef;
    Engine::Ref<Gameplay::GameplayData> gameplay;
    Engine::Ref<TruckData> truckData;
    int playRounds = 0;
};

}  // namespace Kiro::Meta

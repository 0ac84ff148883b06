/*
 * Saves, loads and resets one location, handing the truck's share to truckData. Shards and
 * ownership come from the ItemData base but travel in the location's own record.
 */
#include "meta/flow/LocationData.h"

#include "core/game/GameplayData.h"
#include "engine/assets/Fields.h"

namespace Kiro::Meta {

REGISTER_DATA(LocationData, "Kiro.Meta.LocationData");

void LocationData::Describe(Engine::Fields& fields) {
    ItemData::Describe(fields);
    fields.Optional(FIELD(metaEnvironmentRef));
    fields.Optional(FIELD(gameplay));
    fields.Optional(FIELD(truckData));
    fields.State(FIELD(playRounds));
}

LocationSaveData LocationData::Save() {
    LocationSaveData record;
    if (truckData) {
        record.truckSaveData = truckData->Save();
        // Lets Load tell a real truck record from a default-built one.
        record.hasTruckSaveData = true;
    }
    record.playRounds = playRounds;
    record.collectedShards = collectedShards;
    record.isPurchased = isPurchased;
    return record;
}

void LocationData::Load(const LocationSaveData& record) {
    collectedShards = record.collectedShards;
    isPurchased = record.isPurchased;
    playRounds = record.playRounds;
    // A truck without a saved record keeps its present state.
    if (truckData && record.hasTruckSaveData) truckData->Load(record.truckSaveData);
}

void LocationData::ResetToDefault() {
    collectedShards = 0;
    playRounds = 0;
    // Ownership returns to the authored default, which may be true.
    isPurchased = isPurchasedDefault;
    if (truckData) truckData->ResetToDefault();
}

}  // namespace Kiro::Meta

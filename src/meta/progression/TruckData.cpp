/*
 * Lists a truck's asset fields and converts between the truck and its save record. Only
 * currentLevel makes the round trip: Save adds a record per truck level, but Load reads none of
 * them back.
 */
#include "meta/progression/TruckData.h"

namespace Kiro::Meta {

REGISTER_DATA(TruckData, "Kiro.Meta.TruckData");

void TruckData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(currentLevel));
    fields.Optional(FIELD(truckName));
    fields.Optional(FIELD(allTruckLevels));
}

TruckSaveData TruckData::Save() {
    TruckSaveData record;
    record.currentLevel = currentLevel;
    for (auto& level : allTruckLevels) record.allTruckLevelSaveData.push_back(level.Save());
    return record;
}

void TruckData::Load(const TruckSaveData& record) { currentLevel = record.currentLevel; }

}  // namespace Kiro::Meta

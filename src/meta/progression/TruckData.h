#pragma once
// A food truck that a meta location may own: its level and, per level, how many plate slots it shows
// and its picture. Only the current level is saved; a level's record carries nothing yet.

#include <string>
#include <vector>

#include "core/save/ISaveLoadReset.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

namespace Kiro::Meta {

struct TruckLevelSaveData {
    void Describe(Engine::Fields&) {}
};

struct TruckSaveData {
    int currentLevel = 0;
    std::vector<TruckLevelSaveData> allTruckLevelSaveData;
    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(currentLevel));
        fields.Optional(FIELD(allTruckLevelSaveData));
    }
};

struct TruckLevelData : Save::ISaveLoadReset<TruckLevelSaveData> {
    int activePlateSlots = 1;
    Engine::Sprite truckSprite;

    TruckLevelSaveData Save() override { return {}; }
    void Load(const TruckLevelSaveData&) override {}
    void ResetToDefault() override {}
    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(activePlateSlots));
        fields.Optional(FIELD(truckSprite));
    }
};

class TruckData : public Engine::DataAsset, public Save::ISaveLoadReset<TruckSaveData> {
public:
    void Describe(Engine::Fields& fields) override;

    /// The level and one empty record per truck level, in order.
    TruckSaveData Save() override;
    /// Takes the level; the level records carry nothing, so the levels stay as they are.
    void Load(const TruckSaveData& record) override;
    /// Level 1; the levels stay as they are.
    void ResetToDefault() override { currentLevel = 1; }

    int currentLevel = 1;
    std::string truckName;
    std::vector<TruckLevelData> allTruckLevels;
};

}  // namespace Kiro::Meta

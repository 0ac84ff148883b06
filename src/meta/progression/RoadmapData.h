#pragma once
// What each player level unlocks, for the roadmap screen: trucks, recipes, cooking slots, chests and
// zones. Nothing saves it yet; its save record is empty.

#include <vector>

#include "core/save/ISaveLoadReset.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Ref.h"
#include "meta/progression/TruckData.h"

namespace Kiro::Meta {

enum class UnlockType { Truck = 0, Recipe = 1, CookingSlot = 2, Chest = 3, Zone = 4 };
REFLECT_ENUM(UnlockType, Truck, Recipe, CookingSlot, Chest, Zone)

/// One unlock of a level.
struct UnlockTypeContainer {
    bool IsVisibleOnRoadmap = false;
    UnlockType unlockType = UnlockType::Truck;
    Engine::Ref<TruckData> truckData;
    int additionalCookingSlots = 0;
    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(IsVisibleOnRoadmap));
        fields.Optional(FIELD(unlockType));
        fields.Optional(FIELD(truckData));
        fields.Optional(FIELD(additionalCookingSlots));
    }
};

/// The unlocks of one level.
struct LevelUnlockData {
    std::vector<UnlockTypeContainer> allUnlockContainers;
    void Describe(Engine::Fields& fields) { fields.Optional(FIELD(allUnlockContainers)); }
};

struct RoadmapSaveData {
    void Describe(Engine::Fields&) {}
};

class RoadmapData : public Engine::DataAsset, public Save::ISaveLoadReset<RoadmapSaveData> {
public:
    void Describe(Engine::Fields& fields) override;

    RoadmapSaveData Save() override { return {}; }
    void Load(const RoadmapSaveData&) override {}
    void ResetToDefault() override {}

    /// Row elements (UnlockLevelElementController) for a recipe and for a truck.
    Engine::TemplateRef recipePrefab;
    Engine::TemplateRef truckPrefab;
    /// One entry per level, from level 1.
    std::vector<LevelUnlockData> allUnlockData;
};

}  // namespace Kiro::Meta

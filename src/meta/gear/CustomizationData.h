#pragma once
// A gear item: a head, upper body, lower body or board that the rider wears. Within a category at most
// one item is equipped (worn in runs) and at most one selected (previewed on the gear screen).

#include <string>
#include <vector>

#include "core/save/ISaveLoadReset.h"
#include "engine/assets/Fields.h"
#include "meta/economy/ItemData.h"

namespace Kiro::Meta {

/// One gear item's entry of the save document's four gear lists.
struct CustomizationSaveData {
    int collectedShards = 0;
    bool isPurchased = false;
    bool isEquipped = false;
    bool isSelected = false;
    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(collectedShards));
        fields.Optional(FIELD(isPurchased));
        fields.Optional(FIELD(isEquipped));
        fields.Optional(FIELD(isSelected));
    }
};

class CustomizationData : public ItemData, public Save::ISaveLoadReset<CustomizationSaveData> {
public:
    void Describe(Engine::Fields& fields) override;

    CustomizationSaveData Save() override { return {collectedShards, isPurchased, isEquipped, isSelected}; }
    void Load(const CustomizationSaveData& data) override {
        collectedShards = data.collectedShards;
        isPurchased = data.isPurchased;
        isEquipped = data.isEquipped;
        isSelected = data.isSelected;
    }
    /// An item owned from the start comes back equipped and selected.
    void ResetToDefault() override {
        collectedShards = 0;
        isPurchased = isPurchasedDefault;
        isEquipped = isEquippedDefault;
        isSelected = isEquippedDefault;
    }

    /// The child model, in the character's container for this category, shown while worn or previewed.
    std::string modelID;
    /// The character's default meshes hidden while this is worn.
    std::vector<std::string> modelsToHide;
    bool isSelected = false;
    bool isEquipped = false;
    bool isEquippedDefault = false;
};

}  // namespace Kiro::Meta

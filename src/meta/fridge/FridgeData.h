#pragma once
// The fridge: every kind of ingredient, with what is stored over all runs and what this run collected.
// The run tally adds each pickup to both; the save keeps the stored amounts by ingredient name.

#include <string_view>
#include <vector>

#include "core/save/ISaveLoadReset.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Ref.h"
#include "meta/fridge/IngredientData.h"

namespace Kiro::Meta {

/// The save document's `fridge`.
struct FridgeSaveData {
    std::vector<IngredientSaveData> allIngredientSaveData;
    void Describe(Engine::Fields& fields) { fields.Optional(FIELD(allIngredientSaveData)); }
};

class FridgeData : public Engine::DataAsset, public Save::ISaveLoadReset<FridgeSaveData> {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLoaded() override;

    FridgeSaveData Save() override;
    /// Each record goes to the first ingredient of its name; records of no ingredient are skipped.
    void Load(const FridgeSaveData& data) override;
    /// Stored amounts back to their defaults; this run's amounts stay.
    void ResetToDefault() override;

    /// The first ingredient of that name (exact case), or none.
    Engine::Ref<IngredientData> GetIngredientByName(std::string_view ingredientName) const;
    /// Adds to the stored amount of every entry that is this very asset.
    void AddAvailableIngredient(const Engine::Ref<IngredientData>& ingredient, int amount);
    /// Adds to this run's amount of every entry of the same name.
    void AddCollectedIngredient(const Engine::Ref<IngredientData>& ingredient, int amount);

    /// In display order.
    std::vector<Engine::Ref<IngredientData>> allIngredients;
};

}  // namespace Kiro::Meta

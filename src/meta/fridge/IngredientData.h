#pragma once
// A kind of ingredient (a fish, a shell ...): what the fridge stores over all runs and what the current
// run has collected. Pickups find it by `ingredientName`.

#include <string>

#include "core/save/ISaveLoadReset.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Event.h"

namespace Kiro::Meta {

/// One ingredient's entry of the fridge's save record, matched by name at load.
struct IngredientSaveData {
    std::string ingredientName;
    int availableAmount = 0;
    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(ingredientName));
        fields.Optional(FIELD(availableAmount));
    }
};

class IngredientData : public Engine::DataAsset, public Save::ISaveLoadReset<IngredientSaveData> {
public:
    /// Upper bound of the stored amount when some is taken out.
    static constexpr int MaxStoredAmount = 9999999;

    void Describe(Engine::Fields& fields) override;

    IngredientSaveData Save() override { return {ingredientName, availableAmount}; }
    void Load(const IngredientSaveData& data) override;
    void ResetToDefault() override;

    void AddIngredient(int amount);
    /// Never leaves less than 0 nor more than MaxStoredAmount.
    void RemoveIngredient(int amount);

    /// Raised after the stored amount was set by a load, a reset, an addition or a removal.
    Engine::Event<> DataChanged;

    std::string ingredientName;
    Engine::Sprite icon;
    int availableAmountDefault = 10;
    /// Stored in the fridge.
    int availableAmount = 0;
    /// Coins per unit on the sell panel.
    int sellsFor = 50;
    /// Collected in the current run; not saved.
    int collectedAmount = 0;
};

}  // namespace Kiro::Meta

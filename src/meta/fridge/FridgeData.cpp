/*
 * Holds the ingredient list and turns it into save records and back, matching them by name. Null
 * entries are tolerated: each loop over the list skips them. Changes are written into the
 * ingredient assets the list refers to, so other holders of those assets see them.
 */
#include "meta/fridge/FridgeData.h"

#include "meta/economy/ContentCheck.h"

namespace Kiro::Meta {

REGISTER_DATA(FridgeData, "Kiro.Meta.FridgeData");

void FridgeData::Describe(Engine::Fields& fields) { fields.Optional(FIELD(allIngredients)); }

void FridgeData::OnLoaded() { RequireEntries(*this, "allIngredients", allIngredients); }

FridgeSaveData FridgeData::Save() {
    FridgeSaveData data;
    for (auto& ingredient : allIngredients)
        if (ingredient) data.allIngredientSaveData.push_back(ingredient->Save());
    return data;
}

// Nothing is reset first, so an ingredient without a record keeps its current amounts; a caller
// that wants defaults there has to call ResetToDefault() beforehand.
void FridgeData::Load(const FridgeSaveData& data) {
    for (auto& record : data.allIngredientSaveData)
        if (auto ingredient = GetIngredientByName(record.ingredientName)) ingredient->Load(record);
}

void FridgeData::ResetToDefault() {
    for (auto& ingredient : allIngredients)
        if (ingredient) ingredient->ResetToDefault();
}

Engine::Ref<IngredientData> FridgeData::GetIngredientByName(std::string_view ingredientName) const {
    for (auto& ingredient : allIngredients)
        if (ingredient && ingredient->ingredientName == ingredientName) return ingredient;
    return nullptr;
}

// A null ingredient changes nothing, since null entries fail the first test.
void FridgeData::AddAvailableIngredient(const Engine::Ref<IngredientData>& ingredient, int amount) {
    for (auto& entry : allIngredients)
        if (entry && entry == ingredient) entry->availableAmount += amount;
}

void FridgeData::AddCollectedIngredient(const Engine::Ref<IngredientData>& ingredient, int amount) {
    if (!ingredient) return;
    for (auto& entry : allIngredients)
        if (entry && entry->ingredientName == ingredient->ingredientName) entry->collectedAmount += amount;
}

}  // namespace Kiro::Meta

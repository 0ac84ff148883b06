/*
 * Changes the stored amount of an ingredient by load, reset, addition or removal, and raises
 * DataChanged after the new value is in place, so a listener that reads it back sees the result.
 */
#include "meta/fridge/IngredientData.h"

#include <algorithm>

namespace Kiro::Meta {

REGISTER_DATA(IngredientData, "Kiro.Meta.IngredientData");

void IngredientData::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(ingredientName));
    fields.Optional(FIELD(icon));
    fields.Optional(FIELD(availableAmountDefault));
    fields.Optional(FIELD(availableAmount));
    fields.Optional(FIELD(sellsFor));
    fields.State(FIELD(collectedAmount));
}

void IngredientData::Load(const IngredientSaveData& data) {
    availableAmount = data.availableAmount;
    DataChanged.Invoke();
}

void IngredientData::ResetToDefault() {
    availableAmount = availableAmountDefault;
    DataChanged.Invoke();
}

void IngredientData::AddIngredient(int amount) {
    availableAmount += amount;
    DataChanged.Invoke();
}

void IngredientData::RemoveIngredient(int amount) {
    // Subtracted in 64 bits so that extreme amounts cannot overflow int before the clamp. With 5
    // stored and 8 taken, left is -3 and 0 is kept.
    long long left = static_cast<long long>(availableAmount) - amount;
    availableAmount = static_cast<int>(std::clamp<long long>(left, 0, MaxStoredAmount));
    DataChanged.Invoke();
}

}  // namespace Kiro::Meta

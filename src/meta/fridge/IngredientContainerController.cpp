/*
 * Shows one ingredient's icon beside a needed amount and redraws when the ingredient reports a
 * change. Initialize() moves the subscription from the old ingredient to the new one, and
 * OnDisable() ends it.
 */
#include "meta/fridge/IngredientContainerController.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/fridge/IngredientData.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(IngredientContainerController, "Kiro.Meta.IngredientContainerController");

void IngredientContainerController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(amountText));
    fields.Required(FIELD(iconImg));
}

// The old ingredient is unsubscribed before data is overwritten, because afterwards its reference
// is gone and it would go on calling this slot.
void IngredientContainerController::Initialize(const IngredientContainerData& record) {
    if (data.ingredient)
        data.ingredient->DataChanged.Unsubscribe(this, &IngredientContainerController::UpdateInfo);
    data = record;
    UpdateInfo();
    if (data.ingredient)
        data.ingredient->DataChanged.Subscribe(this, &IngredientContainerController::UpdateInfo);
}

// Without an ingredient the previous icon and text stay as they were.
void IngredientContainerController::UpdateInfo() {
    if (!data.ingredient) return;
    if (iconImg) iconImg->SetSprite(data.ingredient->icon);
    if (amountText) amountText->SetText(std::to_string(data.neededAmount));
}

void IngredientContainerController::SetEmpty() {
    if (iconImg) iconImg->object().SetActive(false);
    if (amountText) amountText->object().SetActive(false);
}

// A later Initialize() subscribes again.
void IngredientContainerController::OnDisable() {
    if (data.ingredient)
        data.ingredient->DataChanged.Unsubscribe(this, &IngredientContainerController::UpdateInfo);
}

}  // namespace Kiro::Meta

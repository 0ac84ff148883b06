/*
 * Adds up the stored amounts of the fridge's ingredients on each update and shows the total as
 * text and as a bar. Until Initialize() has supplied meta data with a fridge, the widgets are left
 * as they are.
 */
#include "meta/fridge/FridgeMeterController.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/economy/MetaData.h"
#include "meta/fridge/FridgeData.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(FridgeMeterController, "Kiro.Meta.FridgeMeterController");

void FridgeMeterController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(fridgeAmountText));
    fields.Required(FIELD(fridgeMeterImg));
}

void FridgeMeterController::Initialize(MetaData& data) { metaData = &data; }

void FridgeMeterController::OnUpdate() {
    if (!metaData || !metaData->fridgeData) return;
    // Wider than the int amounts, so their sum may exceed the int range.
    long long stored = 0;
    for (auto& ingredient : metaData->fridgeData->allIngredients)
        if (ingredient) stored += ingredient->availableAmount;
    if (fridgeAmountText)
        fridgeAmountText->SetText("Fridge: " + std::to_string(stored) + "/" + std::to_string(Capacity));
    // A fridge over capacity shows a full bar: the fill is not clamped, the image's own range is.
    if (fridgeMeterImg) fridgeMeterImg->fillAmount = static_cast<float>(stored) / Capacity;
}

}  // namespace Kiro::Meta

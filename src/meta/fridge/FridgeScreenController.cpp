/*
 * Builds one tile per fridge ingredient from a prefab and toggles the screen through its canvas
 * group. Initialize() stores the meta data and then builds the tiles, and each tile gets a pointer
 * back to this screen, through which it reaches the sell panel.
 */
#include "meta/fridge/FridgeScreenController.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/economy/MetaData.h"
#include "meta/fridge/FridgeData.h"
#include "meta/fridge/IngredientController.h"
#include "meta/fridge/SellIngredientsController.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(FridgeScreenController, "Kiro.Meta.FridgeScreenController");

void FridgeScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(ingredientPrefab));
    fields.Required(FIELD(container));
    fields.Required(FIELD(canvasGroup));
    fields.Optional(FIELD(backBtn));
    fields.Optional(FIELD(sellPanelCtrl));
}

void FridgeScreenController::Initialize(MetaData& data) {
    metaData = &data;
    UpdateAllIngredients();
}

void FridgeScreenController::UpdateAllIngredients() {
    if (!container) return;
    // Old tiles go before the data is checked, so missing data or an unset prefab leaves the
    // container empty instead of showing outdated tiles.
    for (auto& child : container->Children()) child->Destroy();
    if (!metaData || !metaData->fridgeData || ingredientPrefab.Path().empty()) return;
    for (auto& ingredient : metaData->fridgeData->allIngredients) {
        if (!ingredient) continue;
        auto tile = Engine::Assets::Get().InstantiateNow(ingredientPrefab.Path(), {container, {}, 0, false});
        // Passing this screen makes the tile show the stored amount and keep its sell button.
        if (auto* ctrl = tile ? tile->GetComponent<IngredientController>() : nullptr)
            ctrl->Initialize(this, ingredient);
    }
}

void FridgeScreenController::Show() {
    if (canvasGroup) canvasGroup->SetShown(true);
}

// Also serves as the back button's handler. The tiles are kept, so Show() needs no rebuild.
void FridgeScreenController::Hide() {
    if (canvasGroup) canvasGroup->SetShown(false);
}

void FridgeScreenController::OnEnable() {
    if (backBtn) backBtn->onClick.Subscribe(this, &FridgeScreenController::Hide);
}

void FridgeScreenController::OnDisable() {
    if (backBtn) backBtn->onClick.Clear();
}

}  // namespace Kiro::Meta

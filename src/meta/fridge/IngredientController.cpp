/*
 * Drives one ingredient tile, which works in two modes. With a fridge screen it shows the stored
 * amount and can open the sell panel; without one it shows this run's collected amount and hides
 * the sell button. Changes reach the tile through the ingredient's DataChanged event, and the
 * debug button's visibility follows a global event.
 */
#include "meta/fridge/IngredientController.h"

#include <string>

#include "core/debug/IDebug.h"
#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/fridge/FridgeScreenController.h"
#include "meta/fridge/IngredientData.h"
#include "meta/fridge/SellIngredientsController.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(IngredientController, "Kiro.Meta.IngredientController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void IngredientController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(debugButton));
    fields.Required(FIELD(amountText));
    fields.Required(FIELD(iconImg));
    fields.Optional(FIELD(sellButton));
}

// The services are looked up once here and may be absent; OnEnable() and OnDisable() test for
// them.
void IngredientController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    debugCtrl = ServiceLocator::Find<Game::IDebug>();
}

void IngredientController::Initialize(Engine::Ref<FridgeScreenController> screen,
                                      Engine::Ref<IngredientData> ingredient) {
    // Lets go of the previous ingredient first, so a tile that is initialized again does not react
    // to both.
    if (data) data->DataChanged.Unsubscribe(this, &IngredientController::UpdateFromData);
    fridgeScreenCtrl = screen;
    data = ingredient;
    // Drawn once by hand, as the event covers just later changes. The screen has to be stored
    // before this call, since it decides which amount is read.
    UpdateFromData();
    if (data) data->DataChanged.Subscribe(this, &IngredientController::UpdateFromData);
    if (!fridgeScreenCtrl && sellButton) sellButton->object().SetActive(false);
}

void IngredientController::UpdateFromData() {
    if (!data) return;
    // With 40 stored and 3 collected, a tile on the fridge screen reads 40 and one without a
    // screen reads 3.
    if (amountText)
        amountText->SetText(std::to_string(fridgeScreenCtrl ? data->availableAmount : data->collectedAmount));
    if (iconImg) iconImg->SetSprite(data->icon);
}

void IngredientController::OnEnable() {
    if (eventCtrl) eventCtrl->ShowDebugButtons().Subscribe(this, &IngredientController::ShowDebugButton);
    if (debugButton) debugButton->onClick.Subscribe(this, &IngredientController::AddIngredient);
    if (sellButton) sellButton->onClick.Subscribe(this, &IngredientController::SellButtonPressed);
    // Sets the starting visibility from the current debug setting, because the event reports only
    // later switches; without a debug service the button is hidden.
    ShowDebugButton(debugCtrl && debugCtrl->IsShowingDebugButtons());
}

void IngredientController::OnDisable() {
    if (eventCtrl) eventCtrl->ShowDebugButtons().Unsubscribe(this, &IngredientController::ShowDebugButton);
    if (debugButton) debugButton->onClick.Clear();
    if (sellButton) sellButton->onClick.Clear();
    if (data) data->DataChanged.Unsubscribe(this, &IngredientController::UpdateFromData);
}

void IngredientController::ShowDebugButton(bool show) {
    if (debugButton) debugButton->object().SetActive(show);
}

void IngredientController::AddIngredient() {
    if (data) data->AddIngredient(10);
}

// Hands this tile to the sell panel; without a screen or a panel the press does nothing.
void IngredientController::SellButtonPressed() {
    if (fridgeScreenCtrl && fridgeScreenCtrl->SellPanelCtrl())
        fridgeScreenCtrl->SellPanelCtrl()->InitializeAndShow(this);
}

}  // namespace Kiro::Meta

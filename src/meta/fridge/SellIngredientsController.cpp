/*
 * Turns the slider's position into a number of units and their price, and sells that number on
 * request. InitializeAndShow binds a tile and slides the panel in; from then on Refresh derives
 * currentAmount from the slider and the tile's stock, and OnSellPressed works from that figure.
 * Refresh therefore has to run after anything that changes the tile, the slider or the stock.
 */
#include "meta/fridge/SellIngredientsController.h"

#include <algorithm>
#include <string>

#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/fridge/IngredientController.h"
#include "meta/fridge/IngredientData.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(SellIngredientsController, "Kiro.Meta.SellIngredientsController");

void SellIngredientsController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(sellBtn));
    fields.Optional(FIELD(closeBtn));
    fields.Required(FIELD(slider));
    fields.Required(FIELD(sellAmountText));
    fields.Required(FIELD(getCoinsText));
    fields.Optional(FIELD(ingredientIcon));
}

void SellIngredientsController::OnCreate() {
    currencyCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<ICurrencyManager>();
}

void SellIngredientsController::InitializeAndShow(Engine::Ref<IngredientController> tile) {
    ingredientCtrl = tile;
    Refresh();
    Show();
}

// Without a tile or its data the amount drops to 0, which makes a press on the sell button merely
// close the panel. The texts and icon keep what they last showed.
void SellIngredientsController::Refresh() {
    IngredientData* data = ingredientCtrl ? ingredientCtrl->Data() : nullptr;
    if (!data) {
        currentAmount = 0;
        return;
    }
    float share = slider ? std::clamp(slider->Value(), 0.0f, 1.0f) : 0.0f;
    // The cast drops the fraction, so the amount never exceeds the share picked: half of 15 units
    // is 7.5 and gives 7.
    currentAmount = static_cast<int>(share * static_cast<float>(data->availableAmount));
    if (sellAmountText) sellAmountText->SetText(std::to_string(currentAmount));
    if (getCoinsText) getCoinsText->SetText(std::to_string(currentAmount * data->sellsFor));
    if (ingredientIcon) ingredientIcon->SetSprite(data->icon);
}

void SellIngredientsController::OnSliderChanged(float) { Refresh(); }

// The coins shown are the coins paid: a sale credits them once, and the refresh that follows leaves
// nothing more to sell until the slider or the stock changes.
void SellIngredientsController::OnSellPressed() {
    IngredientData* data = ingredientCtrl ? ingredientCtrl->Data() : nullptr;
    if (!data || currentAmount <= 0) {
        Hide();
        return;
    }
    // Copied because Refresh overwrites currentAmount. The units taken out and the units paid for
    // must be the same number: 7 units at 50 coins remove 7 and credit 350.
    const int sold = currentAmount;
    data->RemoveIngredient(sold);
    if (currencyCtrl) currencyCtrl->AddAmount(sold * data->sellsFor, CurrencyType::Coin);
    ingredientCtrl->UpdateFromData();
    if (slider) slider->SetValue(0, false);
    Refresh();
    Hide();
}

void SellIngredientsController::Show() { SlideTo(ShownY); }
void SellIngredientsController::Hide() { SlideTo(HiddenY); }

// The tween starts from the panel's present height, so a Hide during a Show turns back from where
// the panel is. Only y is animated; x is read again at each step and kept.
void SellIngredientsController::SlideTo(float y) {
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect) return;
    // A slide still running would go on writing y against the new one.
    Engine::Tween::Kill(*rect);
    Engine::Tween::To<float>(
        *rect, [rect] { return rect->AnchoredPosition().y; },
        [rect](float v) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, v}); }, y, SlideSeconds);
}

void SellIngredientsController::OnEnable() {
    if (slider) slider->onValueChanged.Subscribe(this, &SellIngredientsController::OnSliderChanged);
    if (sellBtn) sellBtn->onClick.Subscribe(this, &SellIngredientsController::OnSellPressed);
    if (closeBtn) closeBtn->onClick.Subscribe(this, &SellIngredientsController::Hide);
}

void SellIngredientsController::OnDisable() {
    if (slider) slider->onValueChanged.Clear();
    if (sellBtn) sellBtn->onClick.Clear();
    if (closeBtn) closeBtn->onClick.Clear();
}

}  // namespace Kiro::Meta

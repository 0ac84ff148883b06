/*
 * Presents the gear item picked on the customization screen, with the states of its fsm deciding
 * which parts are visible. Initialize stores the item and enters the init state; the other methods
 * are the tools for drawing it, and they switch containers and fill texts from Data without
 * changing the item. The text and icon methods do nothing while Data is null.
 */
#include "meta/gear/CustomizationInfoScreen.h"

#include <string>

#include "core/fsm/FSM_StateManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/gear/CustomizationData.h"
#include "meta/gear/CustomizationScreenController.h"
#include "meta/gear/State_CustomInfo.h"

namespace Kiro::Meta::Customization {

REGISTER_COMPONENT(CustomizationInfoScreen, "Kiro.Meta.Customization.CustomizationInfoScreen");

namespace {
void Show(const Engine::Ref<Engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void CustomizationInfoScreen::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(headerText));
    fields.Optional(FIELD(debugButton));
    fields.Required(FIELD(purchaseButton));
    fields.Required(FIELD(equipButton));
    fields.Optional(FIELD(lockedButton));
    fields.Required(FIELD(purchaseYesButton));
    fields.Required(FIELD(purchaseNoButton));
    fields.Optional(FIELD(goToShopButton));
    fields.Optional(FIELD(shardIcon));
    fields.Optional(FIELD(shardMeter));
    fields.Optional(FIELD(shardText));
    fields.Optional(FIELD(priceText));
    fields.Optional(FIELD(purchaseYesPriceText));
    fields.Required(FIELD(purchaseContainer));
    fields.Required(FIELD(purchasePriceContainer));
    fields.Required(FIELD(purchaseConfirmContainer));
    fields.Required(FIELD(shardsContainer));
    fields.Required(FIELD(equippedContainer));
    fields.Optional(FIELD(shardsMeterContainer));
    fields.Required(FIELD(equippableContainer));
    fields.Required(FIELD(goToShopContainer));
    fields.Optional(FIELD(popEffectObj));
    fields.State(FIELD(Data));
}

// Called for each newly picked item. The screen and item are stored before the state change, so
// the init state starts with the new pick, and entering that state again decides the view afresh.
void CustomizationInfoScreen::Initialize(Engine::Ref<CustomizationScreenController> screenCtrl,
                                         Engine::Ref<CustomizationData> customizationData) {
    ScreenCtrl = screenCtrl;
    Data = customizationData;
    if (!fsm) return;
    fsm->object().SetActive(true);
    fsm->SetEnabled(true);
    fsm->ChangeState<State_CustomInfo_Init>();
}

// Sets all five containers in one call, so that nothing from the previous state stays visible: a
// caller passing true only for enableEquippedContainer hides the other four.
void CustomizationInfoScreen::ActivateContainers(bool enablePurchaseContainer, bool enableShardsContainer,
                                                 bool enableEquippedContainer, bool enableEquippableContainer,
                                                 bool enableShopContainer) {
    Show(purchaseContainer, enablePurchaseContainer);
    Show(shardsContainer, enableShardsContainer);
    Show(equippedContainer, enableEquippedContainer);
    Show(equippableContainer, enableEquippableContainer);
    Show(goToShopContainer, enableShopContainer);
}

// Chooses between the two steps inside the purchase container, the price and the confirmation. The
// first flag acts on purchasePriceContainer, not on purchaseContainer, which ActivateContainers
// controls and which must be on as well if it encloses them.
void CustomizationInfoScreen::ActivatePurchaseContainer(bool enablePurchaseContainer,
                                                        bool enableConfirmContainer) {
    Show(purchasePriceContainer, enablePurchaseContainer);
    Show(purchaseConfirmContainer, enableConfirmContainer);
}

void CustomizationInfoScreen::ShowPopEffect() {
    // Off and on again, so a second purchase or equip plays the effect from its start.
    Show(popEffectObj, false);
    Show(popEffectObj, true);
    Engine::Tween::ShakePosition(object(), 0.45f, {20, 20, 0}, 10, 90, true);
}

void CustomizationInfoScreen::UpdateHeader() {
    if (headerText && Data) headerText->SetText(Data->itemName);
}

// An item without an icon leaves the previous sprite in place.
void CustomizationInfoScreen::UpdateShardIcon() {
    if (shardIcon && Data && Data->itemIcon.IsSet()) shardIcon->SetSprite(Data->itemIcon);
}

void CustomizationInfoScreen::UpdateShardsText() {
    if (!Data) return;
    if (shardText)
        shardText->SetText(std::to_string(Data->collectedShards) + "/" + std::to_string(Data->neededShards));
    // The meter takes a fraction: 3 of 4 shards fill it to 0.75. The casts prevent integer
    // division, which would give 0 until the set is complete. An item that needs no shards counts
    // as full, which also avoids dividing by zero.
    if (shardMeter)
        shardMeter->fillAmount = Data->neededShards > 0 ? static_cast<float>(Data->collectedShards) /
                                                              static_cast<float>(Data->neededShards)
                                                        : 1.0f;
}

void CustomizationInfoScreen::UpdateShardsContainer() {
    // The locked button and the meter appear only while shards are lacking: at 3 of 4 both show,
    // at 4 of 4 both are hidden. Without an item nothing counts as missing, so both are hidden
    // too.
    const bool missing = Data && Data->collectedShards < Data->neededShards;
    if (lockedButton) lockedButton->object().SetActive(missing);
    Show(shardsMeterContainer, missing);
}

void CustomizationInfoScreen::UpdatePriceText() {
    if (!Data) return;
    // One string serves both labels, so the price on the confirm button matches the one shown
    // before it.
    const std::string price = std::to_string(Data->price);
    if (priceText) priceText->SetText(price);
    if (purchaseYesPriceText) purchaseYesPriceText->SetText(price);
}

}  // namespace Kiro::Meta::Customization

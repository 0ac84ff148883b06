#include "meta/shop/ConfirmScreenController.h"

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestData.h"
#include "meta/gear/CustomizationData.h"
#include "meta/shop/ShopItemData.h"
#include "meta/shop/ShopText.h"
#include "online/analytics/IFirebaseAnalytics.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(ConfirmScreenController, "Kiro.Meta.ConfirmScreenController");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
void SetShown(const Engine::Ref<Engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void ConfirmScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(confirmOutputAmountText));
    fields.Required(FIELD(confirmPriceText));
    fields.Required(FIELD(confirmOutputCoinsObj));
    fields.Required(FIELD(confirmOutputGemsObj));
    fields.Required(FIELD(confirmOutputChestObj));
    fields.Required(FIELD(confirmOutputShardObj));
    fields.Required(FIELD(confirmPriceCoinsObj));
    fields.Required(FIELD(confirmPriceGemsObj));
    fields.Required(FIELD(confirmButton));
    fields.Required(FIELD(cancelButton));
    fields.Optional(FIELD(cancelBgButton));
    fields.Required(FIELD(canvasGroup));
    fields.Optional(FIELD(chestIcon));
    fields.Optional(FIELD(shardGearIcon));
}

void ConfirmScreenController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
}

void ConfirmScreenController::OnEnable() {
    if (confirmButton) confirmButton->onClick.Subscribe(this, &ConfirmScreenController::OnConfirm);
    for (auto* button : {cancelButton.Get(), cancelBgButton.Get()})
        if (button) button->onClick.Subscribe(this, &ConfirmScreenController::OnCancel);
    if (eventCtrl)
        eventCtrl->PurchaseCurrencyPressed().Subscribe(this,
                                                       &ConfirmScreenController::OnPurchaseCurrencyPressed);
}

void ConfirmScreenController::OnDisable() {
    if (confirmButton) confirmButton->onClick.Clear();
    for (auto* button : {cancelButton.Get(), cancelBgButton.Get()})
        if (button) button->onClick.Unsubscribe(this, &ConfirmScreenController::OnCancel);
    if (eventCtrl)
        eventCtrl->PurchaseCurrencyPressed().Unsubscribe(this,
                                                         &ConfirmScreenController::OnPurchaseCurrencyPressed);
}

void ConfirmScreenController::Show() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 1;
    canvasGroup->blocksRaycasts = true;
    canvasGroup->interactable = true;
}

void ConfirmScreenController::Hide() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    canvasGroup->interactable = false;
}

void ConfirmScreenController::OnPurchaseCurrencyPressed(Engine::Ref<ShopItemData> item) {
    shopItemData = item;
    if (!item) return;
    if (confirmButton) confirmButton->object().SetActive(true);
    if (confirmOutputAmountText) confirmOutputAmountText->SetText(std::to_string(item->outputAmount));
    if (confirmPriceText) confirmPriceText->SetText(GeneralFormat(item->price));
    if (item->priceType == CurrencyType::Gem || item->priceType == CurrencyType::Coin) {
        SetShown(confirmPriceGemsObj, item->priceType == CurrencyType::Gem);
        SetShown(confirmPriceCoinsObj, item->priceType == CurrencyType::Coin);
    }
    const ShopItemType type = item->shopItemType;
    SetShown(confirmOutputCoinsObj, type == ShopItemType::Coin);
    SetShown(confirmOutputGemsObj, type == ShopItemType::Gem);
    SetShown(confirmOutputChestObj, type == ShopItemType::Bento);
    SetShown(confirmOutputShardObj, type == ShopItemType::Customization);
    if (confirmOutputAmountText)
        confirmOutputAmountText->object().SetActive(type == ShopItemType::Coin || type == ShopItemType::Gem);
    if (type == ShopItemType::Bento && chestIcon && item->chestData &&
        !item->chestData->chestSkinName.empty())
        chestIcon->sprite = Engine::Sprite("screens/hud/bentos#" + item->chestData->chestSkinName);
    if (type == ShopItemType::Customization && shardGearIcon && item->outputCustomizationData &&
        item->outputCustomizationData->itemIcon.IsSet())
        shardGearIcon->sprite = item->outputCustomizationData->itemIcon;
    Show();
}

void ConfirmScreenController::OnConfirm() {
    if (!shopItemData) return;
    if (confirmButton) confirmButton->object().SetActive(false);
    shopItemData = nullptr;
    if (eventCtrl) eventCtrl->InvokePurchaseCurrencyConfirmed();
    Hide();
}

void ConfirmScreenController::OnCancel() {
    if (analyticsCtrl) analyticsCtrl->SendShopPurchaseCanceledAnalyticEvent("ConfirmScreen closed");
    shopItemData = nullptr;
    Hide();
    // The tile that asked stops waiting and pays nothing.
    if (eventCtrl) eventCtrl->InvokePurchaseCurrencyCancelled();
}

}  // namespace Kiro::Meta

#include "meta/shop/ConfirmScreenController.h"

#include <algorithm>

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/time/Time.h"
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
    fields.Optional(FIELD(shardMeter));
    fields.Optional(FIELD(shardText));
    fields.Optional(FIELD(shardSkipButton));
}

void ConfirmScreenController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
}

void ConfirmScreenController::OnEnable() {
    if (confirmButton) confirmButton->onClick.Subscribe(this, &ConfirmScreenController::OnConfirm);
    for (auto* button : {cancelButton.Get(), cancelBgButton.Get()})
        if (button) button->onClick.Subscribe(this, &ConfirmScreenController::OnCancel);
    if (shardSkipButton) shardSkipButton->onClick.Subscribe(this, &ConfirmScreenController::OnShardSkip);
    if (eventCtrl)
        eventCtrl->PurchaseCurrencyPressed().Subscribe(this,
                                                       &ConfirmScreenController::OnPurchaseCurrencyPressed);
}

void ConfirmScreenController::OnDisable() {
    if (confirmButton) confirmButton->onClick.Clear();
    for (auto* button : {cancelButton.Get(), cancelBgButton.Get()})
        if (button) button->onClick.Unsubscribe(this, &ConfirmScreenController::OnCancel);
    if (shardSkipButton) shardSkipButton->onClick.Clear();
    if (eventCtrl)
        eventCtrl->PurchaseCurrencyPressed().Unsubscribe(this,
                                                         &ConfirmScreenController::OnPurchaseCurrencyPressed);
}

void ConfirmScreenController::Show() {
    if (canvasGroup) canvasGroup->SetShown(true);
}

void ConfirmScreenController::Hide() {
    if (canvasGroup) canvasGroup->SetShown(false);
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
    if (auto gear = type == ShopItemType::Customization ? item->outputCustomizationData : nullptr) {
        if (shardGearIcon && gear->itemIcon.IsSet()) shardGearIcon->sprite = gear->itemIcon;
        ShowShards(static_cast<float>(gear->collectedShards));
    }
    Show();
}

void ConfirmScreenController::OnConfirm() {
    if (!shopItemData) return;
    if (confirmButton) confirmButton->object().SetActive(false);
    if (shopItemData->shopItemType == ShopItemType::Customization && shopItemData->outputCustomizationData) {
        sequence.Stop();
        sequence = StartRoutine(ShardSequence());
        return;
    }
    shopItemData = nullptr;
    if (eventCtrl) eventCtrl->InvokePurchaseCurrencyConfirmed();
    Hide();
}

void ConfirmScreenController::ShowShards(float collected) {
    auto gear = shopItemData ? shopItemData->outputCustomizationData : nullptr;
    if (!gear) return;
    const float needed = static_cast<float>(gear->neededShards);
    if (shardMeter) shardMeter->fillAmount = needed > 0 ? std::min(collected / needed, 1.0f) : 1.0f;
    if (shardText)
        shardText->SetText(std::to_string(static_cast<int>(collected)) + "/" +
                           std::to_string(gear->neededShards));
}

Engine::Routine ConfirmScreenController::ShardSequence() {
    auto gear = shopItemData->outputCustomizationData;
    co_await Engine::Wait{0.5f};
    // From the shards the gear has to as many as the offer adds, never past the need.
    const float from = static_cast<float>(gear->collectedShards);
    const float to = std::min(from + static_cast<float>(shopItemData->outputAmount),
                              static_cast<float>(gear->neededShards));
    skipCount = false;
    for (float t = 0; t < 1 && !skipCount; t += Engine::Time::Delta()) {
        ShowShards(from + (to - from) * t);
        co_await Engine::NextFrame{};
    }
    ShowShards(std::max(from, to));
    shopItemData = nullptr;
    if (eventCtrl) eventCtrl->InvokePurchaseCurrencyConfirmed();
    co_await Engine::Wait{1.0f};
    Hide();
}

void ConfirmScreenController::OnCancel() {
    // A cancel during the shard count stops it: nothing is confirmed.
    sequence.Stop();
    if (analyticsCtrl) analyticsCtrl->SendShopPurchaseCanceledAnalyticEvent("ConfirmScreen closed");
    shopItemData = nullptr;
    Hide();
    // The tile that asked stops waiting and pays nothing.
    if (eventCtrl) eventCtrl->InvokePurchaseCurrencyCancelled();
}

}  // namespace Kiro::Meta

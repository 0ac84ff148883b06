/*
 * Takes a purchase request from the event service, shows the offer and reports the player's choice
 * back as an event. shopItemData holds the pending offer from the request until it is confirmed or
 * cancelled, and OnConfirm does nothing without it. Most offers are confirmed at once, while a
 * customization offer with gear runs ShardSequence first and is confirmed at the end of its count.
 * The panel moves no currency itself; it only raises the events.
 */
#include "meta/shop/ConfirmScreenController.h"

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestData.h"
#include "meta/chests/RewardController.h"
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
    fields.Required(FIELD(rewardController));
    fields.Required(FIELD(targetForAnim));
    fields.Required(FIELD(targetForStill));
}

void ConfirmScreenController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
}

void ConfirmScreenController::OnEnable() {
    if (confirmButton) confirmButton->onClick.Subscribe(this, &ConfirmScreenController::OnConfirm);
    // Both buttons run the same cancel. The second one is optional, hence the null check inside
    // the loop.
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
    if (canvasGroup) canvasGroup->SetShown(true);
}

void ConfirmScreenController::Hide() {
    if (canvasGroup) canvasGroup->SetShown(false);
}

// A null item only clears the pending offer; the panel is neither refilled nor shown.
void ConfirmScreenController::OnPurchaseCurrencyPressed(Engine::Ref<ShopItemData> item) {
    shopItemData = item;
    if (!item) return;
    // OnConfirm hides this button, so it has to come back for each new offer.
    if (confirmButton) confirmButton->object().SetActive(true);
    if (rewardController && targetForStill) {
        // A move left over from an earlier shard sequence would go on shifting the tile, so it is
        // ended before the tile is put back at its resting place.
        Engine::Tween::Kill(rewardController->object());
        rewardController->object().SetPosition(targetForStill->Position());
    }
    if (confirmOutputAmountText) confirmOutputAmountText->SetText(std::to_string(item->outputAmount));
    if (confirmPriceText) confirmPriceText->SetText(GeneralFormat(item->price));
    if (item->priceType == CurrencyType::Gem || item->priceType == CurrencyType::Coin) {
        SetShown(confirmPriceGemsObj, item->priceType == CurrencyType::Gem);
        SetShown(confirmPriceCoinsObj, item->priceType == CurrencyType::Coin);
    }
    // Each output object is compared with the one type, so at most one of the four shows. A gem
    // offer of 80 shows the gems object and the text "80"; chest and customization offers hide the
    // amount text.
    const ShopItemType type = item->shopItemType;
    SetShown(confirmOutputCoinsObj, type == ShopItemType::Coin);
    SetShown(confirmOutputGemsObj, type == ShopItemType::Gem);
    SetShown(confirmOutputChestObj, type == ShopItemType::Bento);
    SetShown(confirmOutputShardObj, type == ShopItemType::Customization);
    if (confirmOutputAmountText)
        confirmOutputAmountText->object().SetActive(type == ShopItemType::Coin || type == ShopItemType::Gem);
    // The skin name follows the "#" in the sprite path, so a skin called "gold" would give
    // "screens/hud/bentos#gold". An empty name leaves the icon as it was.
    if (type == ShopItemType::Bento && chestIcon && item->chestData &&
        !item->chestData->chestSkinName.empty())
        chestIcon->SetSprite(Engine::Sprite("screens/hud/bentos#" + item->chestData->chestSkinName));
    if (auto gear = type == ShopItemType::Customization ? item->outputCustomizationData : nullptr;
        gear && rewardController)
        rewardController->Initialize(gear, true);
    // Comes last, so the panel appears with the new offer already filled in.
    Show();
}

// A click with no pending offer is dropped. The button is hidden before anything else happens, so
// it cannot be pressed again while the shard sequence runs.
void ConfirmScreenController::OnConfirm() {
    if (!shopItemData) return;
    if (confirmButton) confirmButton->object().SetActive(false);
    if (shopItemData->shopItemType == ShopItemType::Customization && shopItemData->outputCustomizationData) {
        // Any earlier sequence is stopped first, so two never run side by side. From here the
        // routine does the confirming and hiding, hence the early return.
        sequence.Stop();
        sequence = StartRoutine(ShardSequence());
        return;
    }
    // Cleared before the event goes out, so listeners run with no offer pending here.
    shopItemData = nullptr;
    if (eventCtrl) eventCtrl->InvokePurchaseCurrencyConfirmed();
    Hide();
}

// Gear and shard count are copied before the first wait, since shopItemData can change while the
// routine is suspended.
Engine::Routine ConfirmScreenController::ShardSequence() {
    auto gear = shopItemData->outputCustomizationData;
    const int shards = shopItemData->outputAmount;
    if (rewardController && targetForAnim)
        Engine::Tween::Move(rewardController->object(), targetForAnim->Position(), 0.5f)
            .Eased(Engine::Ease::InBack);
    // Matches the 0.5 second move, so the meter starts to fill once the tile has arrived. The wait
    // runs even when there is no tile to move.
    co_await Engine::Wait{0.5f};
    if (rewardController && gear) {
        rewardController->Initialize(gear, true);
        co_await rewardController->AnimateMeter(shards);
    }
    shopItemData = nullptr;
    if (eventCtrl) eventCtrl->InvokePurchaseCurrencyConfirmed();
    // The purchase is already confirmed at this point; the panel stays up one more second so the
    // filled meter can be seen.
    co_await Engine::Wait{1.0f};
    Hide();
}

void ConfirmScreenController::OnCancel() {
    // A cancel during the shard count stops it: nothing is confirmed.
    sequence.Stop();
    if (analyticsCtrl) analyticsCtrl->SendShopPurchaseCanceledAnalyticEvent("ConfirmScreen closed");
    // The offer is cleared and the panel hidden before the cancel event, so a listener that raises
    // a new request at once keeps its offer and its open panel.
    shopItemData = nullptr;
    Hide();
    // The tile that asked stops waiting and pays nothing.
    if (eventCtrl) eventCtrl->InvokePurchaseCurrencyCancelled();
}

}  // namespace Kiro::Meta

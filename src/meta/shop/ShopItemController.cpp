/*
 * Fills a shop tile from its offer and carries a purchase from the press to the reward. A coin or
 * gem price waits for the confirm panel's event, then charges the balance and calls ClaimRewards;
 * a cash price waits for the store, then for the success screen to close. Three flags record which
 * answer is awaited and go with the event subscriptions, so a handler ends its wait before it pays
 * out. ClaimRewards credits either through a flying currency animation or through GrantShopItem,
 * not both. A balance that is too low opens the mini shop instead.
 */
#include "meta/shop/ShopItemController.h"

#include <cmath>
#include <string>

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/device/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/chests/RewardController.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/gear/CustomizationData.h"
#include "meta/shop/IMiniShop.h"
#include "meta/shop/ShopItemData.h"
#include "meta/shop/ShopItemGrant.h"
#include "meta/shop/ShopText.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "online/purchases/IInAppPurchase.h"
#include "screens/overlay/AnimateCurrency.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(ShopItemController, "Kiro.Meta.ShopItemController");

using Analytics::AnalyticShopType;
using ZUB::Common::ServiceLocator::ServiceLocator;

void ShopItemController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(priceText));
    fields.Optional(FIELD(packNameText));
    fields.Required(FIELD(mainIcon));
    fields.Optional(FIELD(chestIcon));
    fields.Optional(FIELD(currencyIcon));
    fields.Required(FIELD(outputAmountText));
    fields.Optional(FIELD(purchaseButton));
    fields.Optional(FIELD(rewardPrefab));
    fields.Optional(FIELD(rewardContainer));
    fields.Optional(FIELD(gemAnimCtrl));
    fields.Optional(FIELD(coinAnimCtrl));
    fields.Optional(FIELD(claimedContainerObj));
    fields.Optional(FIELD(extraInfoTextContainerObj));
    fields.Optional(FIELD(extraInfoText));
    fields.State("Data", data);
    fields.State(FIELD(waitingForConfirmation));
    fields.State(FIELD(waitingForStore));
    fields.State(FIELD(paidAwaitingClose));
}

void ShopItemController::OnCreate() {
    currencyCtrl = ServiceLocator::Find<ICurrencyManager>();
    iapCtrl = ServiceLocator::Find<Purchases::IInAppPurchase>();
    overlayUI = ServiceLocator::Find<UI::IOverlayUI>();
    miniShopCtrl = ServiceLocator::Find<IMiniShop>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
}

void ShopItemController::OnEnable() {
    if (purchaseButton) purchaseButton->onClick.Subscribe(this, &ShopItemController::OnPurchaseButtonPressed);
}

void ShopItemController::OnDisable() {
    if (purchaseButton) purchaseButton->onClick.Clear();
    // Dropping a coin or gem purchase here costs the player nothing, because the balance is
    // charged only on confirmation.
    StopWaitingForCurrency();
    StopWaitingForStore();
    // A paid offer whose success screen is still up is handed out now: nothing is paid for in vain.
    if (paidAwaitingClose) ClaimRewards(false);
}

// Quitting may come with or without OnDisable. ClaimRewards clears paidAwaitingClose first, so
// whichever runs first hands the offer out and the other finds nothing to do.
void ShopItemController::OnApplicationQuit() {
    if (paidAwaitingClose) ClaimRewards(false);
}

// Sets the picture first, by offer type, then price, name, amount, claimed mark and note. A null
// item leaves the template's look as it is, and a press on such a tile does nothing.
void ShopItemController::Initialize(Engine::Ref<ShopItemData> item) {
    data = item;
    if (!data) return;
    switch (data->shopItemType) {
        case ShopItemType::Coin:
        case ShopItemType::Gem:
            if (chestIcon) chestIcon->object().SetActive(false);
            if (mainIcon) {
                mainIcon->object().SetActive(true);
                if (data->icon.IsSet()) mainIcon->SetSprite(data->icon);
            }
            break;
        case ShopItemType::Customization:
            if (chestIcon) chestIcon->object().SetActive(false);
            if (auto gear = data->outputCustomizationData) {
                gear->rewardOutputAmount = data->outputAmount;
                if (ShowGearOnRewardTile(gear)) {
                    if (mainIcon) mainIcon->object().SetActive(false);
                } else if (mainIcon && gear->itemIcon.IsSet()) {
                    // A template without a reward tile shows the gear's own picture.
                    mainIcon->SetSprite(gear->itemIcon);
                }
            }
            break;
        case ShopItemType::Bento:
            // The template's chest picture stands for it.
            if (mainIcon) mainIcon->object().SetActive(false);
            if (chestIcon) chestIcon->object().SetActive(true);
            break;
    }
    RefreshPriceInfo();
    if (packNameText) packNameText->SetText(data->itemName);
    if (outputAmountText) {
        const bool amount =
            data->shopItemType == ShopItemType::Coin || data->shopItemType == ShopItemType::Gem;
        outputAmountText->object().SetActive(amount);
        outputAmountText->SetText(std::to_string(data->outputAmount));
    }
    UpdateClaimedLook();
    if (extraInfoTextContainerObj) {
        extraInfoTextContainerObj->SetActive(!data->extraInfo.empty());
        if (extraInfoText) extraInfoText->SetText(data->extraInfo);
    }
}

// Reports false when there is no prefab, no container or no RewardController on the instance, and
// Initialize then falls back to a plain picture. The tile is remembered because ClaimRewards must
// refresh it after the shards are added.
bool ShopItemController::ShowGearOnRewardTile(const Engine::Ref<CustomizationData>& gear) {
    if (rewardPrefab.Path().empty() || !rewardContainer) return false;
    auto o = Engine::Assets::Get().InstantiateNow(rewardPrefab.Path(),
                                                  {.parent = rewardContainer, .worldSpace = false});
    auto* tile = o ? o->GetComponent<RewardController>() : nullptr;
    if (!tile) return false;
    tile->Initialize(gear, true);
    rewardTile = *tile;
    return true;
}

// A cash price comes as the store's ready text, or OFFLINE without a store service. Other prices
// pass the unrounded number to GeneralFormat, although only its whole part is charged.
void ShopItemController::RefreshPriceInfo() {
    if (!data || !priceText) return;
    if (data->priceType == CurrencyType::Cash) {
        priceText->SetText(iapCtrl ? iapCtrl->GetLocalizedPrice(data->storeID) : "OFFLINE");
        if (auto* rect = Engine::RectTransform::Of(priceText->object())) {
            // The text takes the room of the currency picture.
            rect->SetOffsetMin({0, rect->OffsetMin().y});
        }
        if (currencyIcon) currencyIcon->object().SetActive(false);
        return;
    }
    priceText->SetText(GeneralFormat(data->price));
    if (currencyIcon) {
        currencyIcon->object().SetActive(true);
        auto currency = currencyCtrl ? currencyCtrl->GetCurrencyByType(data->priceType) : nullptr;
        if (currency && currency->currencyIcon.IsSet()) currencyIcon->SetSprite(currency->currencyIcon);
    }
}

void ShopItemController::UpdateClaimedLook() {
    if (claimedContainerObj && data) claimedContainerObj->SetActive(data->isPurchased);
}

bool ShopItemController::MiniShopOpen() const { return miniShopCtrl && miniShopCtrl->IsActive(); }

// The refusals come before any payment starts. A pending confirmation is not one of them: pressing
// again simply starts it afresh, since nothing has been charged yet.
void ShopItemController::OnPurchaseButtonPressed() {
    if (!data) return;
    // One payment, one offer: a press while this tile's purchase is under way is ignored.
    if (waitingForStore || paidAwaitingClose) return;
    if (!CanGrantShopItem(*data)) {
        Engine::Log::Warning("Shop: {} cannot be handed out yet, so it is not sold", data->itemName);
        return;
    }
    // The tween is unscaled because inside the mini shop the time scale is 0, and a scaled one
    // would leave the tile stuck at three quarters of its size.
    object().SetLocalScale(glm::vec3(0.75f));
    Engine::Tween::Scale(object(), 1.0f, 0.3f).Unscaled();
    const AnalyticShopType shopType = MiniShopOpen() ? AnalyticShopType::mini : AnalyticShopType::main;
    // The price goes into the slot of its own currency and the others get 0: an offer for 50 gems
    // sends 0, 50, 0.
    if (analyticsCtrl)
        analyticsCtrl->SendShopPurchaseStartedAnalyticEvent(
            shopType, AssetName(*data),
            data->priceType == CurrencyType::Cash && iapCtrl ? iapCtrl->GetPrice(data->storeID) : 0.0f,
            data->priceType == CurrencyType::Gem ? data->price : 0.0f,
            data->priceType == CurrencyType::Coin ? data->price : 0.0f);
    switch (data->priceType) {
        case CurrencyType::Coin:
        case CurrencyType::Gem:
            MakePurchaseWithCurrency(data->priceType);
            break;
        case CurrencyType::Cash:
            if (!iapCtrl) return;
            if (overlayUI) overlayUI->ShowLoadingScreen(true);
            // The flag and both subscriptions come before BuyProduct, so an answer raised inside
            // that call is still heard.
            waitingForStore = true;
            iapCtrl->PurchaseSucceeded().Subscribe(this, &ShopItemController::OnPurchaseSucceeded);
            iapCtrl->PurchaseFailed().Subscribe(this, &ShopItemController::OnPurchaseFailed);
            iapCtrl->BuyProduct(data->storeID);
            break;
        case CurrencyType::Xp:
            break;
    }
}

// Charges nothing yet: with enough balance it announces the purchase and waits for the confirm
// panel, otherwise it opens the mini shop for the shortfall. The test uses the same whole part
// that is charged later, so a price of 99.5 needs 99.
void ShopItemController::MakePurchaseWithCurrency(CurrencyType type) {
    if (!currencyCtrl) return;
    const int price = static_cast<int>(data->price);
    if (currencyCtrl->HasEnough(price, type)) {
        if (eventCtrl) {
            // Raised first, so a pending tile hears that a newer purchase is on show (this one is not
            // listening yet).
            eventCtrl->InvokePurchaseCurrencyPressed(data);
            // A second press would otherwise subscribe the handlers twice.
            StopWaitingForCurrency();
            waitingForConfirmation = true;
            eventCtrl->PurchaseCurrencyConfirmed().Subscribe(
                this, &ShopItemController::OnPurchaseCurrencyConfirmed);
            eventCtrl->PurchaseCurrencyCancelled().Subscribe(
                this, &ShopItemController::OnPurchaseCurrencyCancelled);
        }
        return;
    }
    // The mini shop may not have been registered when this tile was created.
    if (!miniShopCtrl) miniShopCtrl = ServiceLocator::Find<IMiniShop>();
    // The fraction is cut, which fits the charge: with 30 held and a price of 99.5 the difference
    // is 69.5 and 69 is asked for, and 30 plus 69 pays the 99.
    const int missing =
        static_cast<int>(std::fabs(static_cast<float>(currencyCtrl->GetAvailableAmount(type)) - data->price));
    // Show clears the mini shop's container, which can hold this very tile, so nothing after this
    // call may rely on the tile.
    if (miniShopCtrl) miniShopCtrl->Show(type, missing);
}

void ShopItemController::StopWaitingForCurrency() {
    if (!waitingForConfirmation || !eventCtrl) return;
    waitingForConfirmation = false;
    eventCtrl->PurchaseCurrencyConfirmed().Unsubscribe(this,
                                                       &ShopItemController::OnPurchaseCurrencyConfirmed);
    eventCtrl->PurchaseCurrencyCancelled().Unsubscribe(this,
                                                       &ShopItemController::OnPurchaseCurrencyCancelled);
}

void ShopItemController::OnPurchaseCurrencyCancelled() { StopWaitingForCurrency(); }

// The event does not say which offer was confirmed, so waitingForConfirmation decides whether it
// is meant for this tile. The wait ends before the charge, so a repeated confirmation cannot
// charge again.
void ShopItemController::OnPurchaseCurrencyConfirmed() {
    if (!waitingForConfirmation || !data || !currencyCtrl) return;
    StopWaitingForCurrency();
    const int price = static_cast<int>(data->price);
    if (!currencyCtrl->HasEnough(price, data->priceType)) return;  // spent elsewhere meanwhile
    // Sent before the charge, because it reads the current balances and works out the final ones
    // itself: with 100 gems and a price of 30 it reports 70, but after the charge it would report
    // 40.
    SendPurchaseConfirmed();
    currencyCtrl->AddAmount(-price, data->priceType);
    ClaimRewards();
}

void ShopItemController::StopWaitingForStore() {
    if (!waitingForStore || !iapCtrl) return;
    waitingForStore = false;
    iapCtrl->PurchaseSucceeded().Unsubscribe(this, &ShopItemController::OnPurchaseSucceeded);
    iapCtrl->PurchaseFailed().Unsubscribe(this, &ShopItemController::OnPurchaseFailed);
}

// The payment is complete here but the reward is not given yet. paidAwaitingClose carries that
// debt until the success screen closes, or until the tile is disabled or the game quits.
void ShopItemController::OnPurchaseSucceeded(const Purchases::StoreProduct& product) {
    // Only this offer's product answers this tile.
    if (!data || product.id != data->storeID) return;
    StopWaitingForStore();
    SendPurchaseConfirmed();
    if (overlayUI) {
        overlayUI->ShowLoadingScreen(false);
        overlayUI->ShowPurchaseSucceeded(data);
    }
    paidAwaitingClose = true;
    if (eventCtrl)
        eventCtrl->PurchaseSucceededScreenClosed().Subscribe(
            this, &ShopItemController::OnPurchaseSucceededScreenClosed);
}

void ShopItemController::OnPurchaseFailed(const Purchases::StoreProduct* product,
                                          Purchases::StoreFailureReason reason) {
    // A failure without a product cannot be matched, so it counts as the answer to this tile's
    // purchase.
    if (!data || (product && product->id != data->storeID)) return;
    StopWaitingForStore();
    if (analyticsCtrl)
        analyticsCtrl->SendShopPurchaseCanceledAnalyticEvent(
            Engine::TraitsOf<Purchases::StoreFailureReason>().toText(&reason));
    if (overlayUI) {
        overlayUI->ShowLoadingScreen(false);
        overlayUI->ShowPurchaseFailed(data->shopItemType);
    }
}

void ShopItemController::OnPurchaseSucceededScreenClosed() {
    if (eventCtrl)
        eventCtrl->PurchaseSucceededScreenClosed().Unsubscribe(
            this, &ShopItemController::OnPurchaseSucceededScreenClosed);
    if (paidAwaitingClose) ClaimRewards();
}

// The flag is cleared before anything is granted, so a second way in through the screen event,
// OnDisable or quitting finds it down and does not pay twice. Without data nothing is granted.
void ShopItemController::ClaimRewards(bool flyHome) {
    paidAwaitingClose = false;
    if (eventCtrl)
        eventCtrl->PurchaseSucceededScreenClosed().Unsubscribe(
            this, &ShopItemController::OnPurchaseSucceededScreenClosed);
    if (!data) return;
    if (overlayUI) overlayUI->ShowLoadingScreen(false);
    // A tile that is going away credits at once: no icons would fly from it.
    if (!flyHome || !IsActiveAndEnabled() || !FlyCurrencyHome())
        GrantShopItem(*data, currencyCtrl, analyticsCtrl);
    // The gear's meter shows the shards just bought.
    if (rewardTile && data->outputCustomizationData)
        rewardTile->Initialize(data->outputCustomizationData, true);
    data->isPurchased = true;
    UpdateClaimedLook();
}

// True means the animation has taken over the credit, so the caller must then skip GrantShopItem
// or the amount would be added twice. Chest and gear offers have no template here and return
// false, as does a coin or gem offer with an empty path.
bool ShopItemController::FlyCurrencyHome() {
    CurrencyType type{};
    const Engine::TemplateRef* flyIn = nullptr;
    if (data->shopItemType == ShopItemType::Coin) type = CurrencyType::Coin, flyIn = &coinAnimCtrl;
    if (data->shopItemType == ShopItemType::Gem) type = CurrencyType::Gem, flyIn = &gemAnimCtrl;
    if (!flyIn || flyIn->Path().empty()) return false;
    auto o = Engine::Assets::Get().InstantiateNow(flyIn->Path(), {.parent = object(), .worldSpace = false});
    auto* flight = o ? o->GetComponent<UI::AnimateCurrency>() : nullptr;
    if (!flight) {
        // The caller will credit directly, so the unusable object must not stay on the tile.
        if (o) o->Destroy();
        return false;
    }
    // To the counter, in the shop as in the mini shop: both show the counters at the top of the screen,
    // and that is where the player watches the balance grow.
    flight->StartAnimation(type, data->outputAmount);
    return true;
}

// Splits the price into cash, gems and coins and works the final balances out by arithmetic, since
// neither charge nor reward has been booked when it is called.
void ShopItemController::SendPurchaseConfirmed() {
    if (!analyticsCtrl || !data) return;
    const int coins = currencyCtrl ? currencyCtrl->GetAvailableAmount(CurrencyType::Coin) : 0;
    const int gems = currencyCtrl ? currencyCtrl->GetAvailableAmount(CurrencyType::Gem) : 0;
    const AnalyticShopType shopType = MiniShopOpen() ? AnalyticShopType::mini : AnalyticShopType::main;
    float cash = 0, gemCost = 0, coinCost = 0;
    int coinsAdded = 0, gemsAdded = 0, coinsFinal = coins, gemsFinal = gems;
    switch (data->priceType) {
        case CurrencyType::Coin:
            coinCost = data->price;
            break;
        // For 500 coins at 30 gems, with 100 coins and 80 gems held, this reports 500 added, 600
        // coins and 50 gems.
        case CurrencyType::Gem:
            gemCost = data->price;
            coinsAdded = data->outputAmount;
            coinsFinal = coins + data->outputAmount;
            gemsFinal = gems - static_cast<int>(data->price);
            break;
        case CurrencyType::Cash:
            cash = iapCtrl ? iapCtrl->GetPrice(data->storeID) : 0.0f;
            gemsAdded = data->outputAmount;
            gemsFinal = gems + data->outputAmount;
            break;
        case CurrencyType::Xp:
            break;
    }
    analyticsCtrl->SendShopPurchaseConfirmedAnalyticEvent(shopType, AssetName(*data), cash, gemCost, coinCost,
                                                          coins, gems, coinsAdded, gemsAdded, coinsFinal,
                                                          gemsFinal);
}

}  // namespace Kiro::Meta

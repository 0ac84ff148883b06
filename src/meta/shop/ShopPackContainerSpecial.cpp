/*
 * Sells the special deal as one store product and hands out its chest after payment. Initialize
 * fills the texts and, through the base class, the reward tiles. A press of the button sets
 * waitingForStore until the store answers; success replaces it with paidAwaitingClose, which lasts
 * until the success screen closes, this component is disabled or the application quits. Each of
 * these ends in HandOut, which grants the chest once, marks the deal bought and shows the current
 * deal.
 */
#include "meta/shop/ShopPackContainerSpecial.h"

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/ItemData.h"
#include "meta/economy/MetaData.h"
#include "meta/shop/ShopItemController.h"
#include "meta/shop/ShopItemGrant.h"
#include "meta/shop/ShopPackData.h"
#include "meta/shop/ShopText.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "online/purchases/IInAppPurchase.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(ShopPackContainerSpecial, "Kiro.Meta.ShopPackContainerSpecial");

using ZUB::Common::ServiceLocator::ServiceLocator;

void ShopPackContainerSpecial::Describe(Engine::Fields& fields) {
    ShopPackContainer::Describe(fields);
    fields.Required(FIELD(specialShopItemCtrl));
    fields.Optional(FIELD(chestIcon));
    fields.Required(FIELD(valueText));
    fields.Required(FIELD(priceText));
    fields.Required(FIELD(purchaseButton));
    fields.Optional(FIELD(claimedContainerObj));
    fields.State(FIELD(waitingForStore));
    fields.State(FIELD(paidAwaitingClose));
}

void ShopPackContainerSpecial::OnCreate() {
    iapCtrl = ServiceLocator::Find<Purchases::IInAppPurchase>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    overlayUI = ServiceLocator::Find<UI::IOverlayUI>();
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
    if (auto game = ServiceLocator::Find<Game::IGame>()) metaData = game->MetaData();
}

void ShopPackContainerSpecial::OnEnable() {
    if (purchaseButton)
        purchaseButton->onClick.Subscribe(this, &ShopPackContainerSpecial::OnPurchaseButtonPressed);
}

void ShopPackContainerSpecial::OnDisable() {
    if (purchaseButton) purchaseButton->onClick.Clear();
    StopWaitingForStore();
    // A deal already paid for is granted now instead of waiting for the success screen to close.
    if (paidAwaitingClose) HandOut();
}

void ShopPackContainerSpecial::OnApplicationQuit() {
    if (paidAwaitingClose) HandOut();
}

void ShopPackContainerSpecial::Initialize(Engine::Ref<ShopScreenController> screen,
                                          Engine::Ref<Meta::ShopPackData> deal) {
    // The base call stores the deal and its items and then runs this class's CreateElements. With
    // a null deal the tiles are cleared and the texts keep what they showed.
    ShopPackContainer::Initialize(screen, deal);
    if (!deal) return;
    if (valueText) valueText->SetText(GeneralFormat(deal->multiplierValue) + "x");
    if (priceText) priceText->SetText(iapCtrl ? iapCtrl->GetLocalizedPrice(deal->storeID) : "OFFLINE");
    if (claimedContainerObj) claimedContainerObj->SetActive(deal->isPurchased);
    if (valueText && valueText->object().Parent())
        valueText->object().Parent()->SetActive(!deal->isPurchased);
}

void ShopPackContainerSpecial::CreateElements() {
    if (!container || AllShopItems.empty() || !AllShopItems.front()) return;
    auto first = AllShopItems.front();
    auto chest = first->chestData;
    if (!chest) return;
    if (chestIcon) {
        auto& skeleton = chestIcon->GetSkeleton();
        skeleton.SetSkin("PackChest");
        // The pose is reset after the skin is set, so that the slots take the new skin's
        // attachments; the idle animation then loops on track 0.
        skeleton.SetToSetupPose();
        chestIcon->AnimationState().SetAnimation(0, "Chest_Closed_Idle", true);
    }
    for (auto& reward : chest->specificRewards) {
        if (!reward.itemData) continue;
        auto tile = Engine::Assets::Get().InstantiateNow(
            specialShopItemCtrl.Path(), {.parent = container->object(), .worldSpace = false});
        auto* ctrl = tile ? tile->GetComponent<ShopItemController>() : nullptr;
        if (!ctrl) continue;
        // Each tile is set up from the chest's offer first, then its picture and amount are
        // replaced with the reward's own. A reward without a picture keeps what this call left
        // there.
        ctrl->Initialize(first);
        if (auto icon = ctrl->MainIcon()) {
            icon->object().SetActive(true);
            if (reward.itemData->itemIcon.IsSet()) icon->SetSprite(reward.itemData->itemIcon);
        }
        if (auto amount = ctrl->OutputAmountText()) {
            amount->object().SetActive(true);
            amount->SetText(std::to_string(reward.outputAmount));
        }
    }
}

void ShopPackContainerSpecial::OnPurchaseButtonPressed() {
    // A press does nothing while a payment is open or a paid deal still waits to be granted.
    if (!ShopPackData || !iapCtrl || waitingForStore || paidAwaitingClose) return;
    // One payment, one deal.
    if (ShopPackData->isPurchased) return;
    // Checked before any money moves, because HandOut does not ask again once the store has
    // charged.
    if (AllShopItems.empty() || !AllShopItems.front() || !CanGrantShopItem(*AllShopItems.front())) {
        Engine::Log::Warning("Shop: the special deal cannot be handed out yet, so it is not sold");
        return;
    }
    if (analyticsCtrl)
        analyticsCtrl->SendShopPurchaseStartedAnalyticEvent(Analytics::AnalyticShopType::main,
                                                            AssetName(*ShopPackData),
                                                            iapCtrl->GetPrice(ShopPackData->storeID), 0, 0);
    // The flag and both subscriptions come before BuyProduct, so that even an immediate answer is
    // heard and StopWaitingForStore can undo them.
    waitingForStore = true;
    iapCtrl->PurchaseSucceeded().Subscribe(this, &ShopPackContainerSpecial::OnPurchaseSucceeded);
    iapCtrl->PurchaseFailed().Subscribe(this, &ShopPackContainerSpecial::OnPurchaseFailed);
    iapCtrl->BuyProduct(ShopPackData->storeID);
}

// Does nothing unless a payment is open, so both store callbacks and OnDisable can call it freely.
void ShopPackContainerSpecial::StopWaitingForStore() {
    if (!waitingForStore || !iapCtrl) return;
    waitingForStore = false;
    iapCtrl->PurchaseSucceeded().Unsubscribe(this, &ShopPackContainerSpecial::OnPurchaseSucceeded);
    iapCtrl->PurchaseFailed().Unsubscribe(this, &ShopPackContainerSpecial::OnPurchaseFailed);
}

void ShopPackContainerSpecial::OnPurchaseSucceeded(const Purchases::StoreProduct& product) {
    if (!ShopPackData || product.id != ShopPackData->storeID) return;
    StopWaitingForStore();
    if (overlayUI && !AllShopItems.empty()) overlayUI->ShowPurchaseSucceeded(AllShopItems.front());
    // From here the deal is paid but not granted. Without an event service nothing reports the
    // closing, and the grant happens on disable or quit.
    paidAwaitingClose = true;
    if (eventCtrl)
        eventCtrl->PurchaseSucceededScreenClosed().Subscribe(
            this, &ShopPackContainerSpecial::OnPurchaseSucceededScreenClosed);
}

void ShopPackContainerSpecial::OnPurchaseFailed(const Purchases::StoreProduct* product,
                                                Purchases::StoreFailureReason) {
    // A failure that names no product is taken as this deal's; one that names another product is
    // ignored.
    if (!ShopPackData || (product && product->id != ShopPackData->storeID)) return;
    StopWaitingForStore();
    if (overlayUI) overlayUI->ShowPurchaseCanceled(ShopItemType::Bento);
}

void ShopPackContainerSpecial::OnPurchaseSucceededScreenClosed() { HandOut(); }

void ShopPackContainerSpecial::HandOut() {
    if (eventCtrl)
        eventCtrl->PurchaseSucceededScreenClosed().Unsubscribe(
            this, &ShopPackContainerSpecial::OnPurchaseSucceededScreenClosed);
    if (!paidAwaitingClose || !ShopPackData) return;
    // Cleared before the grant, so that a second call during or after it finds nothing pending and
    // the chest is granted once.
    paidAwaitingClose = false;
    if (!AllShopItems.empty() && AllShopItems.front())
        GrantShopItem(*AllShopItems.front(), nullptr, analyticsCtrl);
    ShopPackData->isPurchased = true;
    if (!IsActiveAndEnabled() || !metaData || metaData->allSpecialDeals.empty()) return;
    // A negative index becomes a huge unsigned value and fails the range test. If the index still
    // points at the deal just bought, that deal is shown again with its claimed look.
    const auto index = static_cast<std::size_t>(metaData->currentSpecialDealIndex);
    if (index < metaData->allSpecialDeals.size())
        Initialize(shopScreenCtrl, metaData->allSpecialDeals[index]);
}

}  // namespace Kiro::Meta

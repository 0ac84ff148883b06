#pragma once
// One shop tile: an offer's picture, name, amount and price, sold for coins or gems after the confirm
// panel, or for real money through the store, after which the success screen must close before the
// offer is handed out. The shop, the special deal and the mini shop all use it.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Purchases {
class IInAppPurchase;
struct StoreProduct;
enum class StoreFailureReason;
}  // namespace Kiro::Purchases
namespace Kiro::UI {
class IOverlayUI;
}

namespace Kiro::Meta {

class CustomizationData;
class ICurrencyManager;
class IMiniShop;
class RewardController;
class ShopItemData;
enum class CurrencyType;

class ShopItemController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(Engine::Ref<ShopItemData> item);
    /// The price: the store's text for real money, else the number beside its currency.
    virtual void RefreshPriceInfo();
    Engine::Ref<ShopItemData> Data() const { return data; }
    Engine::Ref<Engine::Image> MainIcon() const { return mainIcon; }
    Engine::Ref<Engine::Text> OutputAmountText() const { return outputAmountText; }

    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Text> packNameText;
    Engine::Ref<Engine::Image> mainIcon;
    Engine::Ref<Engine::Image> chestIcon;
    Engine::Ref<Engine::Image> currencyIcon;
    Engine::Ref<Engine::Text> outputAmountText;
    Engine::Ref<Engine::Button> purchaseButton;
    /// A gear offer shows its gear on a reward tile, with the shards collected so far.
    Engine::TemplateRef rewardPrefab;
    Engine::Ref<Engine::Object> rewardContainer;
    /// The bought coins or gems fly from the tile and are counted up when they arrive.
    Engine::TemplateRef gemAnimCtrl;
    Engine::TemplateRef coinAnimCtrl;
    Engine::Ref<Engine::Object> claimedContainerObj;
    Engine::Ref<Engine::Object> extraInfoTextContainerObj;
    Engine::Ref<Engine::Text> extraInfoText;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    Engine::Ref<ShopItemData> data;
    Engine::Ref<ICurrencyManager> currencyCtrl;
    Engine::Ref<Purchases::IInAppPurchase> iapCtrl;
    Engine::Ref<UI::IOverlayUI> overlayUI;
    Engine::Ref<IMiniShop> miniShopCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;

private:
    void OnPurchaseButtonPressed();
    void MakePurchaseWithCurrency(CurrencyType type);
    void OnPurchaseCurrencyConfirmed();
    void OnPurchaseCurrencyCancelled();
    void OnPurchaseSucceeded(const Purchases::StoreProduct& product);
    void OnPurchaseFailed(const Purchases::StoreProduct* product, Purchases::StoreFailureReason reason);
    void OnPurchaseSucceededScreenClosed();
    void StopWaitingForCurrency();
    void StopWaitingForStore();
    /// Hands the offer out once and shows it claimed; coins and gems fly home first when flyHome.
    void ClaimRewards(bool flyHome = true);
    void UpdateClaimedLook();
    /// Puts the gear on a reward tile in the reward container; false when the template has none.
    bool ShowGearOnRewardTile(const Engine::Ref<CustomizationData>& gear);
    /// Starts the fly-in that credits a coin or gem offer; false when the offer has none.
    bool FlyCurrencyHome();
    void SendPurchaseConfirmed();
    bool MiniShopOpen() const;

    /// The reward tile that shows a gear offer's gear, when the template has one.
    Engine::Ref<RewardController> rewardTile;
    /// Paid in coins or gems, waiting for the confirm panel.
    bool waitingForConfirmation = false;
    /// Waiting for the store's answer to this tile's purchase.
    bool waitingForStore = false;
    /// Paid through the store, waiting for the success screen to close.
    bool paidAwaitingClose = false;
};

}  // namespace Kiro::Meta

#pragma once
// The shop's special deal: one store product that grants a chest, shown as the chest with its fixed
// rewards, a value multiplier and the store's price; once bought it shows its claimed look.

#include "meta/shop/ShopPackContainer.h"

namespace Engine {
class Button;
class SkeletonGraphic;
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

class MetaData;

class ShopPackContainerSpecial : public ShopPackContainer {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(Engine::Ref<ShopScreenController> shopScreenCtrl,
                    Engine::Ref<Meta::ShopPackData> shopPackData) override;
    void UpdateGridLayout() override {}
    /// A tile per fixed reward of the deal's chest.
    void CreateElements() override;

    Engine::TemplateRef specialShopItemCtrl;
    Engine::Ref<Engine::SkeletonGraphic> chestIcon;
    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Button> purchaseButton;
    Engine::Ref<Engine::Object> claimedContainerObj;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnPurchaseButtonPressed();
    void OnPurchaseSucceeded(const Purchases::StoreProduct& product);
    void OnPurchaseFailed(const Purchases::StoreProduct* product, Purchases::StoreFailureReason reason);
    void OnPurchaseSucceededScreenClosed();
    void StopWaitingForStore();
    /// The chest goes to the chest reward screen, once; the deal shows itself bought.
    void HandOut();

    Engine::Ref<Purchases::IInAppPurchase> iapCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<UI::IOverlayUI> overlayUI;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
    Engine::Ref<MetaData> metaData;
    bool waitingForStore = false;
    bool paidAwaitingClose = false;
};

}  // namespace Kiro::Meta

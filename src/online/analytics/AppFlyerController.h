#pragma once
// Sends every purchase the store completes to the install-attribution service as "af_purchase", also
// one that no shop screen is waiting for.

#include "engine/scene/Component.h"

namespace Kiro::Purchases {
class IInAppPurchase;
struct StoreProduct;
}  // namespace Kiro::Purchases
namespace Kiro::Ad {
class IVideoAdController;
}

namespace Kiro::Analytics {

class AppFlyerController : public Engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseSucceeded(const Purchases::StoreProduct& product);

    Engine::Ref<Purchases::IInAppPurchase> inAppPurchaseCtrl;
    Engine::Ref<Ad::IVideoAdController> videoAdCtrl;  // held beside the store; no event of it is sent
};

}  // namespace Kiro::Analytics

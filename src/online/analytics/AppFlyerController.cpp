/*
 * Forwards each completed store purchase to Attribution::SendPurchase while the component is
 * enabled; the store is looked up in OnCreate, which has to run before OnEnable for the
 * subscription to be made.
 */
#include "online/analytics/AppFlyerController.h"

#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "online/ads/IVideoAdController.h"
#include "online/analytics/Attribution.h"
#include "online/purchases/IInAppPurchase.h"

namespace Kiro::Analytics {

REGISTER_COMPONENT(AppFlyerController, "Kiro.Analytics.AppFlyerController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void AppFlyerController::OnCreate() {
    // Filed as none while the game has no store.
    inAppPurchaseCtrl = ServiceLocator::Current()->Get<Purchases::IInAppPurchase>();
    videoAdCtrl = ServiceLocator::Current()->Get<Ad::IVideoAdController>();
}

void AppFlyerController::OnEnable() {
    // Without a store there is nothing to listen to, and OnDisable makes the same test so that
    // subscribing and unsubscribing stay paired.
    if (inAppPurchaseCtrl)
        inAppPurchaseCtrl->PurchaseSucceeded().Subscribe(this, &AppFlyerController::OnPurchaseSucceeded);
}

void AppFlyerController::OnDisable() {
    if (inAppPurchaseCtrl)
        inAppPurchaseCtrl->PurchaseSucceeded().Unsubscribe(this, &AppFlyerController::OnPurchaseSucceeded);
}

void AppFlyerController::OnPurchaseSucceeded(const Purchases::StoreProduct& product) {
    Attribution::SendPurchase(product);
}

}  // namespace Kiro::Analytics

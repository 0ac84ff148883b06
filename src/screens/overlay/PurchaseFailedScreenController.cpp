/*
 * Reports the failed-purchase popup to the event hub as its object goes on and off, so whoever
 * toggles the object needs no extra call.
 */
#include "screens/overlay/PurchaseFailedScreenController.h"

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"

namespace Kiro::UI {

REGISTER_COMPONENT(PurchaseFailedScreenController, "Kiro.UI.PurchaseFailedScreenController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void PurchaseFailedScreenController::OnCreate() { eventCtrl = ServiceLocator::Find<Events::IEvent>(); }

void PurchaseFailedScreenController::OnEnable() {
    // With no hub found in OnCreate, the popup still opens, unannounced.
    if (eventCtrl) eventCtrl->InvokePurchaseFailedScreenShown();
}

void PurchaseFailedScreenController::OnDisable() {
    if (eventCtrl) eventCtrl->InvokePurchaseFailedScreenClosed();
}

}  // namespace Kiro::UI

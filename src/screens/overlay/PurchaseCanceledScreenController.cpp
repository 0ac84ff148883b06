/*
 * Turns the object's activation into events: OnEnable reports the popup as shown and OnDisable as
 * closed, through the hub found in OnCreate.
 */
#include "screens/overlay/PurchaseCanceledScreenController.h"

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"

namespace Kiro::UI {

REGISTER_COMPONENT(PurchaseCanceledScreenController, "Kiro.UI.PurchaseCanceledScreenController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void PurchaseCanceledScreenController::OnCreate() { eventCtrl = ServiceLocator::Find<Events::IEvent>(); }

void PurchaseCanceledScreenController::OnEnable() {
    if (eventCtrl) eventCtrl->InvokePurchaseCanceledScreenShown();
}

void PurchaseCanceledScreenController::OnDisable() {
    // Also reached when the overlay's game reset switches an open popup off.
    if (eventCtrl) eventCtrl->InvokePurchaseCanceledScreenClosed();
}

}  // namespace Kiro::UI

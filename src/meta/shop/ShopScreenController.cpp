/*
 * Opens the shop and refills its containers from the game's meta data. Initialize must supply that
 * data before Show can fill anything; Show then passes itself and a pack to each container, which
 * rebuilds its tiles. The back button reports the closing, tells listeners and hides the screen.
 */
#include "meta/shop/ShopScreenController.h"

#include "core/services/ServiceLocator.h"
#include "engine/ui/Button.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/IMetaUI.h"
#include "meta/shop/ShopPackContainer.h"
#include "online/analytics/IFirebaseAnalytics.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(ShopScreenController, "Kiro.Meta.ShopScreenController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void ShopScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(backBtn));
    fields.Optional(FIELD(starterPackCtrl));
    fields.Optional(FIELD(gemPackCtrl));
    fields.Optional(FIELD(coinPackCtrl));
}

void ShopScreenController::OnCreate() {
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
}

void ShopScreenController::OnEnable() {
    if (backBtn) backBtn->onClick.Subscribe(this, &ShopScreenController::OnBackButtonPressed);
}

void ShopScreenController::OnDisable() {
    if (backBtn) backBtn->onClick.Clear();
}

void ShopScreenController::Initialize(MetaData& data) {
    metaData = data;
    metaUICtrl = ServiceLocator::Find<IMetaUI>();
}

void ShopScreenController::Show() {
    object().SetActive(true);
    // Before Initialize the screen opens, but its containers are left as they are.
    if (!metaData) return;
    // A negative index becomes a huge unsigned value, so one comparison rejects both ends; the
    // starter container then keeps its earlier content.
    const auto deal = static_cast<std::size_t>(metaData->currentSpecialDealIndex);
    if (starterPackCtrl && deal < metaData->allSpecialDeals.size())
        starterPackCtrl->Initialize(*this, metaData->allSpecialDeals[deal]);
    if (gemPackCtrl) gemPackCtrl->Initialize(*this, metaData->gemPack);
    if (coinPackCtrl) coinPackCtrl->Initialize(*this, metaData->coinPack);
}

void ShopScreenController::Hide() { object().SetActive(false); }

void ShopScreenController::OnBackButtonPressed() {
    if (analyticsCtrl) analyticsCtrl->InvokeEvent(Analytics::AnalyticEvent::shop_closed, {});
    // Listeners run while the screen is still active; it is hidden after they return.
    BackButtonPressed.Invoke();
    Hide();
}

}  // namespace Kiro::Meta

#include "meta/shop/ShopScreenController.h"

#include "core/services/ServiceLocator.h"
#include "engine/ui/Button.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/IMetaUI.h"
#include "online/analytics/IFirebaseAnalytics.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(ShopScreenController, "Kiro.Meta.ShopScreenController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void ShopScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(backBtn));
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

void ShopScreenController::Initialize(Engine::Ref<MetaData> data) {
    metaData = data;
    metaUICtrl = ServiceLocator::Find<IMetaUI>();
}

void ShopScreenController::Show() { object().SetActive(true); }

void ShopScreenController::Hide() { object().SetActive(false); }

void ShopScreenController::OnBackButtonPressed() {
    if (analyticsCtrl) analyticsCtrl->InvokeEvent(Analytics::AnalyticEvent::shop_closed, {});
    BackButtonPressed.Invoke();
    Hide();
}

}  // namespace Kiro::Meta

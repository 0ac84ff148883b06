/*
 * Chooses which of three containers to show from the bought item's type, then activates the popup.
 * Show fills the contents before activation, because OnEnable announces the screen from there.
 * OnDisable empties the screen again and reports the closing, so one purchase's contents don't
 * carry over into the next opening.
 */
#include "screens/overlay/PurchaseSucceededScreenController.h"

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/SkeletonGraphic.h"
#include "meta/chests/ChestData.h"
#include "meta/shop/ShopItemData.h"

namespace Kiro::UI {

REGISTER_COMPONENT(PurchaseSucceededScreenController, "Kiro.UI.PurchaseSucceededScreenController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void PurchaseSucceededScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(coinContainer));
    fields.Required(FIELD(gemContainer));
    fields.Required(FIELD(bentoContainer));
    fields.Required(FIELD(chestIcon));
}

void PurchaseSucceededScreenController::OnCreate() { eventCtrl = ServiceLocator::Find<Events::IEvent>(); }

void PurchaseSucceededScreenController::Show(Engine::Ref<Meta::ShopItemData> shopItemData) {
    // With no item the screen still opens, with its containers left as they are.
    if (shopItemData) {
        using Meta::ShopItemType;
        const ShopItemType type = shopItemData->shopItemType;
        if (type != ShopItemType::Customization) {
            // All three are set on each call, so a Show on a screen that is already open replaces
            // the earlier contents: a Gem item turns gemContainer on and the other two off.
            coinContainer->SetActive(type == ShopItemType::Coin);
            gemContainer->SetActive(type == ShopItemType::Gem);
            bentoContainer->SetActive(type == ShopItemType::Bento);
        }
        // A Bento item without chest data keeps the skin the icon already had.
        if (type == ShopItemType::Bento && shopItemData->chestData) {
            chestIcon->skin = shopItemData->chestData->chestSkinName;
            chestIcon->GetSkeleton().SetSkin(chestIcon->skin);
        }
    }
    object().SetActive(true);
}

void PurchaseSucceededScreenController::OnEnable() {
    if (eventCtrl) eventCtrl->InvokePurchaseSucceededScreenShown();
}

void PurchaseSucceededScreenController::OnDisable() {
    // After any close the screen shows nothing until the next purchase says what.
    coinContainer->SetActive(false);
    gemContainer->SetActive(false);
    bentoContainer->SetActive(false);
    // Raised after the containers are cleared, so contents that a listener sets in reply are not
    // wiped by the lines above.
    if (eventCtrl) eventCtrl->InvokePurchaseSucceededScreenClosed();
}

}  // namespace Kiro::UI

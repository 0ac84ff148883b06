/*
 * Shows one gear item as a tile and makes it the category's pick when tapped. Initialize draws
 * everything from the item's flags, so it must run again for the tile to reflect a change in them.
 * A tap does not redraw the tile itself: it updates the selection, passes the item to the info
 * screen, announces the preview and leaves the redraw to the screen's Refresh.
 */
#include "meta/gear/CustomizableObjectController.h"

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/gear/CustomizationData.h"
#include "meta/gear/CustomizationInfoScreen.h"
#include "meta/gear/CustomizationScreenController.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(CustomizableObjectController, "Kiro.Meta.CustomizableObjectController");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
void Show(const Engine::Ref<Engine::Image>& image, bool shown) {
    if (image) image->object().SetActive(shown);
}
}  // namespace

void CustomizableObjectController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(mainIcon));
    fields.Optional(FIELD(highlightImage));
    fields.Optional(FIELD(checkmarkImage));
    fields.Optional(FIELD(checkmarkImageGreyed));
    fields.Optional(FIELD(lockedImage));
    fields.Required(FIELD(selectBtn));
    fields.State("Data", data);
}

void CustomizableObjectController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
}

void CustomizableObjectController::OnEnable() {
    if (selectBtn) selectBtn->onClick.Subscribe(this, &CustomizableObjectController::OnSelected);
}

void CustomizableObjectController::OnDisable() {
    if (selectBtn) selectBtn->onClick.Unsubscribe(this, &CustomizableObjectController::OnSelected);
}

void CustomizableObjectController::Initialize(
    Engine::Ref<Customization::CustomizationScreenController> screen, Engine::Ref<CustomizationData> item) {
    screenCtrl = screen;
    data = item;
    // A tile without an item keeps its former look, and the null data makes OnSelected ignore
    // taps.
    if (!data) return;
    if (mainIcon && data->itemIcon.IsSet()) mainIcon->SetSprite(data->itemIcon);
    UpdateCheckmarks();
    Show(lockedImage, !data->isPurchased);
    // Switched off first because the tile may have been highlighted by an earlier Initialize; only
    // a selected item turns it on again.
    Show(highlightImage, false);
    if (data->isSelected) Highlight();
}

// Needs data to be set; Initialize checks it before calling. At most one of the two checkmarks is
// shown, and being worn takes precedence over being owned.
void CustomizableObjectController::UpdateCheckmarks() {
    if (data->isEquipped) {
        Show(checkmarkImage, true);
        Show(checkmarkImageGreyed, false);
        return;
    }
    Show(checkmarkImage, false);
    // Ownership depends on how the item is obtained. This starting value stands for items with no
    // purchase type, which count as owned if they are worn by default.
    bool owned = data->isEquippedDefault;
    switch (data->purchaseType) {
        case ItemPurchaseType::Currency:
        case ItemPurchaseType::Shop:
            owned = data->isPurchased;
            break;
        case ItemPurchaseType::Rewarded:
            // Reaching the needed number is enough: 5 of 5 shards is owned, 4 of 5 is not.
            owned = data->collectedShards >= data->neededShards;
            break;
        case ItemPurchaseType::None:
            break;
    }
    Show(checkmarkImageGreyed, owned);
}

void CustomizableObjectController::Highlight() {
    Show(highlightImage, true);
    Engine::Tween::Scale(object(), 1.075f, 0.2f);
}

void CustomizableObjectController::OnSelected() {
    if (!data || !screenCtrl) return;
    if (sfxCtrl && sfxCtrl->Data()) sfxCtrl->Play(&sfxCtrl->Data()->sfxOkButton, false, true);
    // The old pick is cleared before the new one is marked, so that the category ends with one
    // selected item and a tap on the item already picked leaves it selected. The info screen, the
    // preview event and the refresh follow once the flag is set.
    screenCtrl->DeSelectObjectsInSelectedCategory();
    data->isSelected = true;
    if (auto info = screenCtrl->InfoScreenCtrl()) info->Initialize(screenCtrl, data);
    if (eventCtrl) eventCtrl->InvokeCharacterCustomizationPreviewChanged(screenCtrl->SelectedCategory);
    screenCtrl->Refresh();
}

}  // namespace Kiro::Meta

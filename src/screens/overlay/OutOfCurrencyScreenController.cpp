/*
 * Opens a popup with the icon and amount of a missing currency, and credits that amount when the
 * purchase button is pressed. Show stores the amount and type that the purchase later uses, so
 * both come from the latest Show. The buttons are wired while the component is enabled, and both
 * of them end in Hide.
 */
#include "screens/overlay/OutOfCurrencyScreenController.h"

#include <string>

#include "core/audio/ISfx.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/ICurrencyManager.h"

namespace Kiro::UI {

REGISTER_COMPONENT(OutOfCurrencyScreenController, "Kiro.UI.OutOfCurrencyScreenController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void OutOfCurrencyScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(purchaseButton));
    fields.Required(FIELD(closeButton));
    fields.Required(FIELD(missingCurrencyIcon));
    fields.Required(FIELD(headerText));
    fields.Required(FIELD(missingAmountText));
    fields.State("MissingAmount", missingAmount);
}

void OutOfCurrencyScreenController::OnCreate() {
    currencyCtrl = ServiceLocator::Find<Meta::ICurrencyManager>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
}

void OutOfCurrencyScreenController::Show(const std::string& header, Meta::CurrencyType type, int amount) {
    missingAmount = amount;
    missingCurrencyType = type;
    // Covers a Show that comes before OnCreate has filled the reference, or a first lookup that
    // found nothing.
    if (!currencyCtrl) currencyCtrl = ServiceLocator::Find<Meta::ICurrencyManager>();
    headerText->SetText(header);
    // The art is rasterised in the background; the picture shows once it is ready, even if the popup
    // has closed by then.
    if (auto currency = currencyCtrl ? currencyCtrl->GetCurrencyByType(type) : nullptr) {
        // The item icon wins over the currency icon; with neither set, the image keeps the sprite
        // it had.
        const Engine::Sprite& icon = currency->itemIcon.IsSet() ? currency->itemIcon : currency->currencyIcon;
        if (icon.IsSet()) missingCurrencyIcon->SetSprite(icon);
    }
    missingAmountText->SetText(std::to_string(amount));
    object().SetActive(true);
    // Raised last, so listeners find the popup active and its amount and type already set.
    ScreenOpened.Invoke();
}

void OutOfCurrencyScreenController::Hide() {
    ScreenClosed.Invoke();
    object().SetActive(false);
}

void OutOfCurrencyScreenController::OnEnable() {
    purchaseButton->onClick.Subscribe(this, &OutOfCurrencyScreenController::OnPurchaseButtonPressed);
    closeButton->onClick.Subscribe(this, &OutOfCurrencyScreenController::Hide);
}

void OutOfCurrencyScreenController::OnDisable() {
    if (purchaseButton) purchaseButton->onClick.Clear();
    if (closeButton) closeButton->onClick.Clear();
}

void OutOfCurrencyScreenController::OnPurchaseButtonPressed() {
    // The credit comes before the events, so a listener reads the raised balance. With 30 coins
    // missing, 30 are added, then CurrencyPurchased is raised, then ScreenClosed from Hide.
    if (currencyCtrl) currencyCtrl->AddAmount(missingAmount, missingCurrencyType);
    CurrencyPurchased.Invoke();
    Hide();
}

}  // namespace Kiro::UI

/*
 * Shows the balance of one currency type and keeps it current through the currency event. The
 * services are fetched on creation, the subscriptions last from enable to disable, and the first
 * value is read at start. A debug click changes the balance only through the currency service; the
 * new number comes back by the event.
 */
#include "meta/economy/CurrencyDisplayText.h"

#include <string>

#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "meta/economy/CurrencyData.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(CurrencyDisplayText, "Kiro.Meta.CurrencyDisplayText");

using ZUB::Common::ServiceLocator::ServiceLocator;

void CurrencyDisplayText::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(mainText));
    fields.Optional(FIELD(currencyType));
    fields.Optional(FIELD(debugValue));
    fields.Optional(FIELD(debugButton));
}

void CurrencyDisplayText::OnCreate() {
    debugCtrl = ServiceLocator::Current()->Get<Game::IDebug>();
    eventCtrl = ServiceLocator::Current()->Get<Events::IEvent>();
    currencyCtrl = ServiceLocator::Current()->Get<ICurrencyManager>();
}

void CurrencyDisplayText::OnEnable() {
    if (debugButton) debugButton->onClick.Subscribe(this, &CurrencyDisplayText::OnDebugClicked);
    eventCtrl->CurrencyUpdated().Subscribe(this, &CurrencyDisplayText::OnCurrencyUpdated);
}

void CurrencyDisplayText::OnDisable() {
    if (debugButton) debugButton->onClick.Clear();
    if (eventCtrl) eventCtrl->CurrencyUpdated().Unsubscribe(this, &CurrencyDisplayText::OnCurrencyUpdated);
}

// The event reports changes only, so the opening balance has to be read once here.
void CurrencyDisplayText::OnStart() { Show(currencyCtrl->GetAvailableAmount(currencyType)); }

void CurrencyDisplayText::OnUpdate() {
    // Checked on each update, so the button follows the debug setting without an event of its own.
    if (debugButton) debugButton->object().SetActive(debugCtrl && debugCtrl->IsShowingDebugButtons());
}

void CurrencyDisplayText::OnDebugClicked() { currencyCtrl->AddAmount(debugValue, currencyType); }

void CurrencyDisplayText::OnCurrencyUpdated(Engine::Ref<CurrencyData> currency) {
    // The event is shared by the currencies; those of another type are ignored.
    if (currency && currency->currencyType == currencyType) Show(currency->availableAmount);
}

void CurrencyDisplayText::Show(int amount) {
    if (mainText) mainText->SetText(std::to_string(amount));
}

}  // namespace Kiro::Meta

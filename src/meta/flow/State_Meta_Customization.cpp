#include "meta/flow/State_Meta_Customization.h"

#include "core/fsm/FSM_StateManager.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/flow/MetaController.h"
#include "meta/flow/MetaUIController.h"
#include "meta/flow/State_Meta_Main.h"
#include "meta/gear/CustomizationScreenController.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(State_Meta_Customization, "Kiro.Meta.State_Meta_Customization");

Customization::CustomizationScreenController* State_Meta_Customization::Screen() const {
    auto hub = Ctrl ? Ctrl->MetaUICtrl() : nullptr;
    return hub ? hub->CustomizationScreenCtrl().Get() : nullptr;
}

void State_Meta_Customization::OnActivate() {
    State_Meta_Base::OnActivate();
    if (CurrencyCtrl) {
        CurrencyCtrl->ShowCurrency(CurrencyType::Coin);
        CurrencyCtrl->ShowCurrency(CurrencyType::Gem);
    }
    if (auto* screen = Screen()) screen->Show();
}

void State_Meta_Customization::OnDeactivate() {
    UnregisterEvents();
    if (CurrencyCtrl) {
        CurrencyCtrl->HideCurrency(CurrencyType::Coin);
        CurrencyCtrl->HideCurrency(CurrencyType::Gem);
    }
    // The chest row fades back in here once it is on the meta screen.
}

void State_Meta_Customization::RegisterEvents() {
    if (auto* screen = Screen())
        screen->BackButtonPressed.Subscribe(this, &State_Meta_Customization::OnBackButtonPressed);
}

void State_Meta_Customization::UnregisterEvents() {
    if (auto* screen = Screen())
        screen->BackButtonPressed.Unsubscribe(this, &State_Meta_Customization::OnBackButtonPressed);
}

void State_Meta_Customization::OnBackButtonPressed() {
    if (Fsm) Fsm->ChangeState<State_Meta_Main>();
}

}  // namespace Kiro::Meta

/*
 * Shows the gear screen and both currency counters while the state is active, with the home
 * screen's chest row hidden meanwhile. Entering subscribes to the back button, whose press changes
 * to State_Meta_Main; that change runs OnDeactivate, which undoes the counters and the row.
 * TransitionToGears brings up the same screen behind a camera move, without changing state itself.
 */
#include "meta/flow/State_Meta_Customization.h"

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/fsm/FSM_StateManager.h"
#include "meta/chests/ChestScreenController.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/flow/IMetaUI.h"
#include "meta/flow/MetaCameraController.h"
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
    // Comes first because it fetches MetaUICtrl, needed for the chest row below, and subscribes to
    // the back button before the screen shows.
    State_Meta_Base::OnActivate();
    if (CurrencyCtrl) {
        CurrencyCtrl->ShowCurrency(CurrencyType::Coin);
        CurrencyCtrl->ShowCurrency(CurrencyType::Gem);
    }
    // The gear screen does not cover the home screen's chest row; it comes back when the screen goes.
    if (auto row = MetaUICtrl ? MetaUICtrl->ChestScreenCtrl() : Engine::Ref<ChestScreenController>{})
        row->Hide();
    if (auto* screen = Screen()) screen->Show();
}

void State_Meta_Customization::OnDeactivate() {
    // Does directly what the base's OnDeactivate does, so calling the base here as well would
    // unsubscribe twice.
    UnregisterEvents();
    if (CurrencyCtrl) {
        CurrencyCtrl->HideCurrency(CurrencyType::Coin);
        CurrencyCtrl->HideCurrency(CurrencyType::Gem);
    }
    if (auto row = MetaUICtrl ? MetaUICtrl->ChestScreenCtrl() : Engine::Ref<ChestScreenController>{})
        row->Show();
}

void State_Meta_Customization::RegisterEvents() {
    if (auto* screen = Screen())
        screen->BackButtonPressed.Subscribe(this, &State_Meta_Customization::OnBackButtonPressed);
}

void State_Meta_Customization::UnregisterEvents() {
    if (auto* screen = Screen())
        screen->BackButtonPressed.Unsubscribe(this, &State_Meta_Customization::OnBackButtonPressed);
}

Engine::Routine State_Meta_Customization::TransitionToGears() {
    if (auto row = MetaUICtrl ? MetaUICtrl->ChestScreenCtrl() : Engine::Ref<ChestScreenController>{})
        row->Hide();
    if (SfxCtrl && SfxCtrl->Data()) SfxCtrl->Play(&SfxCtrl->Data()->sfxSwooshIn, false, true);
    auto camera = Ctrl ? Ctrl->metaCamCtrl : Engine::Ref<MetaCameraController>{};
    if (camera && camera->GearsPos()) camera->TransitionTo(*camera->GearsPos(), 1.2f);
    // Runs alongside the 1.2 s camera move, so the screen appears about 0.1 s before the camera
    // stops; change the two times together.
    co_await Engine::Wait(1.1f);
    if (auto* screen = Screen()) screen->Show();
}

void State_Meta_Customization::OnBackButtonPressed() {
    if (Fsm) Fsm->ChangeState<State_Meta_Main>();
}

}  // namespace Kiro::Meta

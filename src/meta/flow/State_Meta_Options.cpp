/*
 * Shows the options screen on activation and changes to State_Meta_Main when its back button
 * fires. Screen() resolves the screen anew on each use and yields null if the controller, the UI
 * hub or the screen is absent; showing and subscribing are then skipped.
 */
#include "meta/flow/State_Meta_Options.h"

#include "core/fsm/FSM_StateManager.h"
#include "meta/flow/MetaController.h"
#include "meta/flow/MetaUIController.h"
#include "meta/flow/OptionsScreenController.h"
#include "meta/flow/State_Meta_Main.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(State_Meta_Options, "Kiro.Meta.State_Meta_Options");

OptionsScreenController* State_Meta_Options::Screen() const {
    auto hub = Ctrl ? Ctrl->MetaUICtrl() : nullptr;
    return hub ? hub->OptionsScreenCtrl().Get() : nullptr;
}

void State_Meta_Options::OnActivate() {
    State_Meta_Base::OnActivate();
    if (auto* screen = Screen()) screen->Show();
}

void State_Meta_Options::OnDeactivate() { State_Meta_Base::OnDeactivate(); }

void State_Meta_Options::RegisterEvents() {
    if (auto* screen = Screen())
        screen->BackButtonPressed.Subscribe(this, &State_Meta_Options::OnBackButtonPressed);
}

// Must name the same object and handler as RegisterEvents(), since that pair identifies the
// subscription.
void State_Meta_Options::UnregisterEvents() {
    if (auto* screen = Screen())
        screen->BackButtonPressed.Unsubscribe(this, &State_Meta_Options::OnBackButtonPressed);
}

void State_Meta_Options::OnBackButtonPressed() {
    if (Fsm) Fsm->ChangeState<State_Meta_Main>();
}

}  // namespace Kiro::Meta

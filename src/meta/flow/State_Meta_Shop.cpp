/*
 * Shows the shop screen on activation and changes to State_Meta_Main when its back button fires.
 * Screen() walks from the controller through the UI hub to the screen and gives null at the first
 * missing link, which turns the calls that depend on it into no-ops.
 */
#include "meta/flow/State_Meta_Shop.h"

#include "core/fsm/FSM_StateManager.h"
#include "meta/flow/MetaController.h"
#include "meta/flow/MetaUIController.h"
#include "meta/flow/State_Meta_Main.h"
#include "meta/shop/ShopScreenController.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(State_Meta_Shop, "Kiro.Meta.State_Meta_Shop");

ShopScreenController* State_Meta_Shop::Screen() const {
    auto hub = Ctrl ? Ctrl->MetaUICtrl() : nullptr;
    return hub ? hub->ShopScreenCtrl().Get() : nullptr;
}

void State_Meta_Shop::OnActivate() {
    State_Meta_Base::OnActivate();
    if (auto* screen = Screen()) screen->Show();
}

void State_Meta_Shop::RegisterEvents() {
    if (auto* screen = Screen())
        screen->BackButtonPressed.Subscribe(this, &State_Meta_Shop::OnBackButtonPressed);
}

// Mirrors RegisterEvents() with the same object and handler pair.
void State_Meta_Shop::UnregisterEvents() {
    if (auto* screen = Screen())
        screen->BackButtonPressed.Unsubscribe(this, &State_Meta_Shop::OnBackButtonPressed);
}

void State_Meta_Shop::OnBackButtonPressed() {
    if (Fsm) Fsm->ChangeState<State_Meta_Main>();
}

}  // namespace Kiro::Meta

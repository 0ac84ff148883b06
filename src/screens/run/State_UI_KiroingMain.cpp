/*
 * Shows the heads-up display while the rider is moving and turns two different signals, a button
 * press and the app losing the foreground, into the same change to State_UI_Paused. Closing the
 * pause screen comes back here, so activation runs after each pause as well as at the start of a
 * ride.
 */
#include "screens/run/State_UI_KiroingMain.h"

#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/debug/IDebug.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "meta/economy/ICurrencyManager.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/run/LevelLoadingScreenController.h"
#include "screens/run/MainUIController.h"
#include "screens/run/State_UI_Paused.h"
#include "world/level/ILevel.h"

namespace Kiro::UI {

REGISTER_COMPONENT(State_UI_KiroingMain, "Kiro.UI.State_UI_KiroingMain");

void State_UI_KiroingMain::OnActivate() {
    State_UI_Base::OnActivate();
    if (Ctrl && Ctrl->StartScreenCanvas()) Ctrl->StartScreenCanvas()->object().SetActive(false);
    // Fades alpha from 0 to 1, so the display also fades in anew after a pause or a revive.
    if (Ctrl && Ctrl->MainScreenCanvas()) Ctrl->FadeCanvas(*Ctrl->MainScreenCanvas(), 0, 1, 1);
    if (CurrencyCtrl) {
        CurrencyCtrl->HideCurrency(Meta::CurrencyType::Coin);
        CurrencyCtrl->HideCurrency(Meta::CurrencyType::Gem);
    }
}

// The pause button answers only here: elsewhere closing the pause would resume a run that has not
// started, or a rider that is dead.
void State_UI_KiroingMain::RegisterEvents() {
    State_UI_Base::RegisterEvents();
    if (Ctrl && Ctrl->PauseButton())
        Ctrl->PauseButton()->onClick.Subscribe(this, &State_UI_KiroingMain::OnPauseButtonClicked);
}

void State_UI_KiroingMain::UnregisterEvents() {
    State_UI_Base::UnregisterEvents();
    // Clear drops every subscriber of the button, not just this state's handler.
    if (Ctrl && Ctrl->PauseButton()) Ctrl->PauseButton()->onClick.Clear();
}

// Only the move to the background matters here. The return does not resume the ride, so the player
// comes back to the pause screen.
void State_UI_KiroingMain::OnApplicationPause(bool paused) {
    if (paused) OnPauseButtonClicked();
}

void State_UI_KiroingMain::OnPauseButtonClicked() {
    if (Fsm) Fsm->ChangeState<State_UI_Paused>();
}

}  // namespace Kiro::UI

/*
 * Hides the main screen by making its canvas fully transparent, then waits for the event that ends
 * the wave tutorial and hands over to State_UI_KiroingMain. The handler is subscribed and
 * unsubscribed as a pair, so the hooks have to be changed together.
 */
#include "screens/run/State_UI_Tutorial.h"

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
#include "screens/run/State_UI_KiroingMain.h"
#include "world/level/ILevel.h"

namespace Kiro::UI {

REGISTER_COMPONENT(State_UI_Tutorial, "Kiro.UI.State_UI_Tutorial");

void State_UI_Tutorial::OnActivate() {
    State_UI_Base::OnActivate();
    // Only the alpha changes: the canvas object itself is not deactivated, and nothing in this
    // state raises the alpha again on the way out.
    if (Ctrl && Ctrl->MainScreenCanvas()) Ctrl->MainScreenCanvas()->alpha = 0;
}

void State_UI_Tutorial::RegisterEvents() {
    State_UI_Base::RegisterEvents();
    if (EventCtrl)
        EventCtrl->WaveTutorialFinished().Subscribe(this, &State_UI_Tutorial::OnWaveTutorialFinished);
}

void State_UI_Tutorial::UnregisterEvents() {
    State_UI_Base::UnregisterEvents();
    if (EventCtrl)
        EventCtrl->WaveTutorialFinished().Unsubscribe(this, &State_UI_Tutorial::OnWaveTutorialFinished);
}

void State_UI_Tutorial::OnWaveTutorialFinished() {
    // The change of state is the handler's whole effect; without a state machine the event passes
    // unnoticed.
    if (Fsm) Fsm->ChangeState<State_UI_KiroingMain>();
}

}  // namespace Kiro::UI

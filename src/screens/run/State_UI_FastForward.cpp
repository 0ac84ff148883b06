/*
 * Covers the part of a run spent in fast-forward. On entry it plays two sounds, opens the boost
 * panel and hides the start screen's canvas; each update then writes the level's distance into the
 * panel. The level's exit event moves the machine on to the main riding state, while a rider's
 * death is still handled by the base class.
 */
#include "screens/run/State_UI_FastForward.h"

#include <cmath>
#include <string>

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

REGISTER_COMPONENT(State_UI_FastForward, "Kiro.UI.State_UI_FastForward");

void State_UI_FastForward::OnActivate() {
    // Has to run first: it fetches the level service that OnUpdate reads, and its call to the
    // virtual RegisterEvents also subscribes the exit handler below.
    State_UI_Base::OnActivate();
    if (SfxCtrl && SfxCtrl->Data()) {
        SfxCtrl->Play(&SfxCtrl->Data()->sfxFastForwardActivate, false, true);
        SfxCtrl->Play(&SfxCtrl->Data()->sfxFastForwardActive, true, false);
    }
    if (Ctrl && Ctrl->FastForwardPanel()) Ctrl->FastForwardPanel()->SetActive(true);
    // OnDeactivate closes the panel again but does not bring this canvas back.
    if (Ctrl && Ctrl->StartScreenCanvas()) Ctrl->StartScreenCanvas()->object().SetActive(false);
}

void State_UI_FastForward::RegisterEvents() {
    // Keeps the base subscriptions; without this call a death during the boost would not open the
    // revive offer, and boosters would show no toasts.
    State_UI_Base::RegisterEvents();
    if (EventCtrl)
        EventCtrl->LevelFastForwardExited().Subscribe(this, &State_UI_FastForward::OnFastForwardExited);
}

void State_UI_FastForward::UnregisterEvents() {
    State_UI_Base::UnregisterEvents();
    if (EventCtrl)
        EventCtrl->LevelFastForwardExited().Unsubscribe(this, &State_UI_FastForward::OnFastForwardExited);
}

void State_UI_FastForward::OnUpdate() {
    if (!Ctrl || !Ctrl->FastForwardDistanceText() || !LevelCtrl) return;
    // Rounds to the nearest metre, halves upward: 12.4 reads "12 m" and 12.5 reads "13 m".
    Ctrl->FastForwardDistanceText()->SetText(
        std::to_string(static_cast<long>(std::lround(LevelCtrl->CurrentTotalDistance()))) + " m");
}

void State_UI_FastForward::OnFastForwardExited() {
    if (Fsm) Fsm->ChangeState<State_UI_KiroingMain>();
}

void State_UI_FastForward::OnDeactivate() {
    // Unsubscribes through the virtual UnregisterEvents, so a later exit event cannot make this
    // inactive state change the machine.
    State_UI_Base::OnDeactivate();
    if (Ctrl && Ctrl->FastForwardPanel()) Ctrl->FastForwardPanel()->SetActive(false);
}

}  // namespace Kiro::UI

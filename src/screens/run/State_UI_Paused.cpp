/*
 * Holds the run on the pause screen until its close button returns it to State_UI_KiroingMain.
 * What activation changes outside the panel, the music volume and the level's paused status, is
 * undone on deactivation, so the two methods must be kept in step. Resumes are reported to
 * analytics with a source that tells a return to the app from leaving the pause.
 */
#include "screens/run/State_UI_Paused.h"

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
#include "screens/run/PauseScreenController.h"
#include "screens/run/State_UI_KiroingMain.h"
#include "world/level/ILevel.h"

namespace Kiro::UI {

REGISTER_COMPONENT(State_UI_Paused, "Kiro.UI.State_UI_Paused");

void State_UI_Paused::OnActivate() {
    State_UI_Base::OnActivate();
    if (Ctrl && Ctrl->PausePanelCtrl()) Ctrl->PausePanelCtrl()->Show(Ctrl);
    if (MusicCtrl && GameCtrl && GameCtrl->Data())
        MusicCtrl->SetVolume(GameCtrl->Data()->pauseScreenVolume, 1);
    // Paired with InvokeLevelUnpaused in OnDeactivate; listeners need both to leave the paused
    // condition again.
    if (EventCtrl) EventCtrl->InvokeLevelPaused();
    if (SfxCtrl) {
        SfxCtrl->Stop(false);
        SfxCtrl->Stop(true);
    }
}

// Neither death nor the pause button count while paused: only the close button.
void State_UI_Paused::RegisterEvents() {
    if (Ctrl && Ctrl->PauseCloseButton())
        Ctrl->PauseCloseButton()->onClick.Subscribe(this, &State_UI_Paused::OnPauseCloseButtonPressed);
}

void State_UI_Paused::UnregisterEvents() {
    if (Ctrl && Ctrl->PauseCloseButton()) Ctrl->PauseCloseButton()->onClick.Clear();
}

void State_UI_Paused::OnPauseCloseButtonPressed() {
    if (Ctrl && Ctrl->PausePanelCtrl()) Ctrl->PausePanelCtrl()->Hide();
    // Restoring the music and raising the unpaused event are left to OnDeactivate, so they are not
    // repeated here.
    if (Fsm) Fsm->ChangeState<State_UI_KiroingMain>();
}

// Coming back to the app only sends the event: the pause screen stays up until it is closed. One
// trip to the background followed by a press on close therefore reports "app_inactive" first and
// "pop_up" second.
void State_UI_Paused::OnApplicationPause(bool paused) {
    if (!paused) SendResume("app_inactive");
}

void State_UI_Paused::SendResume(const char* source) {
    if (AnalyticsCtrl)
        AnalyticsCtrl->InvokeEvent(Analytics::AnalyticEvent::game_paused_resume,
                                   {{Analytics::AnalyticParam::paused_resume_source, source}});
}

void State_UI_Paused::OnDeactivate() {
    State_UI_Base::OnDeactivate();
    if (MusicCtrl) MusicCtrl->ResetVolume(1);
    SendResume("pop_up");
    if (EventCtrl) EventCtrl->InvokeLevelUnpaused();
}

}  // namespace Kiro::UI

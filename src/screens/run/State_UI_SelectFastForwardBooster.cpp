#include "screens/run/State_UI_SelectFastForwardBooster.h"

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
#include "screens/run/State_UI_FastForward.h"
#include "screens/run/State_UI_KiroingMain.h"
#include "screens/run/State_UI_Tutorial.h"
#include "world/level/ILevel.h"

namespace Kiro::UI {

REGISTER_COMPONENT(State_UI_SelectFastForwardBooster, "Kiro.UI.State_UI_SelectFastForwardBooster");

void State_UI_SelectFastForwardBooster::OnActivate() {
    State_UI_Base::OnActivate();
    OnBoosterContinuePressed();
}

void State_UI_SelectFastForwardBooster::RegisterEvents() {
    State_UI_Base::RegisterEvents();
    if (EventCtrl)
        EventCtrl->LevelFastForwardEntered().Subscribe(
            this, &State_UI_SelectFastForwardBooster::OnFastforwardEntered);
}

void State_UI_SelectFastForwardBooster::UnregisterEvents() {
    State_UI_Base::UnregisterEvents();
    if (EventCtrl)
        EventCtrl->LevelFastForwardEntered().Unsubscribe(
            this, &State_UI_SelectFastForwardBooster::OnFastforwardEntered);
}

void State_UI_SelectFastForwardBooster::OnBoosterContinuePressed() {
    if (LevelCollector && LevelCollector->IsFastForwardBoosterSelected()) {
        if (EventCtrl) EventCtrl->InvokeFastForwardEntered();
        return;
    }
    if (EventCtrl) EventCtrl->InvokeLevelMissionStarted();
    const bool tutorialPlayed = GameCtrl && GameCtrl->Data() && GameCtrl->Data()->isOnWaveTutorialPlayed;
    if (!Fsm) return;
    if (tutorialPlayed)
        Fsm->ChangeState<State_UI_KiroingMain>();
    else
        Fsm->ChangeState<State_UI_Tutorial>();
}

void State_UI_SelectFastForwardBooster::OnFastforwardEntered() {
    if (Fsm) Fsm->ChangeState<State_UI_FastForward>();
}

}  // namespace Kiro::UI

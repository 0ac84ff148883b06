/*
 * Sets both canvases for a new run and moves on to the next state within the same activation,
 * without waiting for the fade from black to end.
 */
#include "screens/run/State_UI_Init.h"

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
#include "screens/run/State_UI_SelectFastForwardBooster.h"
#include "world/level/ILevel.h"

namespace Kiro::UI {

REGISTER_COMPONENT(State_UI_Init, "Kiro.UI.State_UI_Init");

void State_UI_Init::OnActivate() {
    State_UI_Base::OnActivate();
    if (OverlayUICtrl) OverlayUICtrl->FadeOutBlackScreen(1);
    if (Ctrl && Ctrl->StartScreenCanvas()) Ctrl->StartScreenCanvas()->object().SetActive(false);
    // Made transparent instead of switched off: State_UI_KiroingMain later brings this canvas back
    // with FadeCanvas alone and does not activate it.
    if (Ctrl && Ctrl->MainScreenCanvas()) Ctrl->MainScreenCanvas()->alpha = 0;
    // Without a state machine the screens are still prepared, but the run stays in this state.
    if (!Fsm) return;
    if (DebugCtrl && DebugCtrl->IsDebugMode())
        Fsm->ChangeState<State_UI_KiroingMain>();
    else
        Fsm->ChangeState<State_UI_SelectFastForwardBooster>();
}

}  // namespace Kiro::UI

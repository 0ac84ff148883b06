/*
 * Keeps the loading screen's meter moving until the screen controller reports that all objects are
 * loaded, then covers it with black and passes to State_UI_Init. The progress is polled on each
 * update, while the end arrives as an event that starts a routine. That routine changes state only
 * after the fade, and leaving the state is what switches the loading screen off.
 */
#include "screens/run/State_UI_Loading.h"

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
#include "screens/run/State_UI_Init.h"
#include "world/level/ILevel.h"

namespace Kiro::UI {

REGISTER_COMPONENT(State_UI_Loading, "Kiro.UI.State_UI_Loading");

void State_UI_Loading::OnActivate() {
    State_UI_Base::OnActivate();
    if (Ctrl && Ctrl->LevelLoadingScreenController()) Ctrl->LevelLoadingScreenController()->Initialize();
}

void State_UI_Loading::RegisterEvents() {
    State_UI_Base::RegisterEvents();
    if (Ctrl && Ctrl->LevelLoadingScreenController())
        Ctrl->LevelLoadingScreenController()->AllObjectsLoaded().Subscribe(
            this, &State_UI_Loading::OnAllObjectsLoaded);
}

void State_UI_Loading::UnregisterEvents() {
    State_UI_Base::UnregisterEvents();
    if (Ctrl && Ctrl->LevelLoadingScreenController())
        Ctrl->LevelLoadingScreenController()->AllObjectsLoaded().Unsubscribe(
            this, &State_UI_Loading::OnAllObjectsLoaded);
}

void State_UI_Loading::OnUpdate() {
    if (Ctrl && Ctrl->LevelLoadingScreenController())
        Ctrl->LevelLoadingScreenController()->UpdateMeterAndText();
}

// The event handler cannot wait itself, so the fade and the state change run in a routine.
void State_UI_Loading::OnAllObjectsLoaded() { StartRoutine(FadeOutLoading()); }

Engine::Routine State_UI_Loading::FadeOutLoading() {
    if (OverlayUICtrl) OverlayUICtrl->FadeInBlackScreen(1);
    // Waits as long as the fade takes, 1 second, so that the loading screen disappears behind full
    // black and State_UI_Init starts its fade out from there.
    co_await Engine::Wait(1);
    if (Fsm) Fsm->ChangeState<State_UI_Init>();
}

// The loading screen is switched off here and not when loading ends, because it must stay visible
// while the black fades in.
void State_UI_Loading::OnDeactivate() {
    State_UI_Base::OnDeactivate();
    if (Ctrl && Ctrl->LevelLoadingScreenController())
        Ctrl->LevelLoadingScreenController()->object().SetActive(false);
}

}  // namespace Kiro::UI

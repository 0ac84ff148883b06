/*
 * Shows the splash screen between two black fades: the overlay goes black, the splash root loads,
 * and a timed routine reveals it, covers it again and switches to State_Game_Loading. The instance
 * is released on leaving.
 */
#include "core/game/State_Game_SplashScreen.h"

#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/game/State_Game_Loading.h"
#include "engine/device/Log.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Game {

REGISTER_COMPONENT(State_Game_SplashScreen, "Kiro.Game.State_Game_SplashScreen");

void State_Game_SplashScreen::OnActivate() {
    State_Game_Base::OnActivate();
    if (OverlayCtrl) OverlayCtrl->SetToBlack();
    if (!Ctrl) return;
    const int here = entry;
    Ctrl->LoadLevel(Ctrl->splashScreenPrefab)
        .OnComplete(this, [this, here](const Engine::Ref<Engine::Object>& root) {
            // A splash that arrives after the state was left or entered again is ignored, as its
            // count no longer matches.
            if (here == entry) OnLoaded(root);
        });
}

void State_Game_SplashScreen::OnLoaded(const Engine::Ref<Engine::Object>& root) {
    loadedLevelHandle = root;
    Engine::Log::Info("------ splashScreen loaded");
    StartRoutine(SwitchToLoadingAfter());
}

Engine::Routine State_Game_SplashScreen::SwitchToLoadingAfter() {
    if (OverlayCtrl) OverlayCtrl->FadeOutBlackScreen(0.5f);
    // The wait outlasts the 0.5 fade by 0.25 seconds, in which the splash is fully visible.
    co_await Engine::WaitRealtime(0.75f);
    if (OverlayCtrl) OverlayCtrl->FadeInBlackScreen(1.0f);
    // Matches the fade-in's length, so the splash is released behind a black screen.
    co_await Engine::WaitRealtime(1.0f);
    if (Fsm) Fsm->ChangeState<State_Game_Loading>();
}

void State_Game_SplashScreen::OnDeactivate() {
    State_Game_Base::OnDeactivate();
    if (loadedLevelHandle) Engine::Assets::Get().ReleaseInstance(*loadedLevelHandle);
    loadedLevelHandle = nullptr;
}

}  // namespace Kiro::Game

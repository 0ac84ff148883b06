/*
 * Runs the start-up as one coroutine: the online platform answers first, then the remote
 * configuration, then the save is loaded and the first state is chosen from what the scene holds.
 * The event handlers only store a status and raise a flag, which the coroutine polls against a
 * real-time deadline. Being offline, a failed answer or a missing service shortens the path, but
 * each branch still asks for the save. The try-again button stops the coroutine and runs it from
 * the top.
 */
#include "core/game/State_Game_Init.h"

#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/State_Game_Main.h"
#include "core/game/State_Game_Meta.h"
#include "core/game/State_Game_SplashScreen.h"
#include "core/save/ISaveLoad.h"
#include "engine/device/Application.h"
#include "engine/device/Log.h"
#include "engine/time/Time.h"
#include "meta/flow/IMeta.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "online/platform/IFirebaseInit.h"
#include "online/platform/IFirebaseRemoteConfig.h"
#include "screens/overlay/IOverlayUI.h"
#include "world/level/ILevel.h"

namespace Kiro::Game {

REGISTER_COMPONENT(State_Game_Init, "Kiro.Game.State_Game_Init");

using namespace OnlineServices;

void State_Game_Init::OnActivate() {
    State_Game_Base::OnActivate();
    if (OverlayCtrl)
        if (auto* screen = OverlayCtrl->WaitForConnectionScreenCtrl())
            screen->TryAgainPressed().Subscribe(this, &State_Game_Init::OnTryAgain);
    Engine::Log::Info("Game Init called");
    // Resets any slowed or paused game time for the states that follow. The waits in this state
    // run on real time and do not depend on it.
    Engine::Time::SetScale(1);
    StartRoutine(WaitForLoadingData());
}

void State_Game_Init::OnDeactivate() {
    State_Game_Base::OnDeactivate();
    // Leaving while an answer is still awaited would otherwise keep this state subscribed. After a
    // completed start-up the coroutine has already unsubscribed, so this call then finds nothing
    // left to remove.
    DropOnlineAnswers();
    if (OverlayCtrl)
        if (auto* screen = OverlayCtrl->WaitForConnectionScreenCtrl())
            screen->TryAgainPressed().Unsubscribe(this, &State_Game_Init::OnTryAgain);
}

void State_Game_Init::DropOnlineAnswers() {
    if (FirebaseInitCtrl) {
        FirebaseInitCtrl->FirebaseInitializationSucceeded().Unsubscribe(this,
                                                                        &State_Game_Init::OnFirebaseStatus);
        FirebaseInitCtrl->FirebaseInitializationFailed().Unsubscribe(this,
                                                                     &State_Game_Init::OnFirebaseStatus);
    }
    if (FirebaseRemoteConfigCtrl) {
        FirebaseRemoteConfigCtrl->RemoteConfigFetched().Unsubscribe(this,
                                                                    &State_Game_Init::OnRemoteConfigStatus);
        FirebaseRemoteConfigCtrl->RemoteConfigFailed().Unsubscribe(this,
                                                                   &State_Game_Init::OnRemoteConfigStatus);
    }
}

// Serves both the success and the failure event; the status tells them apart, and the flag only
// says that an answer came.
void State_Game_Init::OnFirebaseStatus(PlatformCheckStatus status) {
    firebaseStatus = status;
    isFirebaseLoaded = true;
}

void State_Game_Init::OnRemoteConfigStatus(RemoteConfigFetchStatus status) {
    remoteConfigStatus = status;
    isRemoteConfigLoaded = true;
}

void State_Game_Init::OnTryAgain() {
    if (OverlayCtrl)
        if (auto* screen = OverlayCtrl->WaitForConnectionScreenCtrl()) screen->SetActive(false);
    // The routine has to stop first. Cut off in the middle of a wait, it never reaches its own
    // unsubscribe calls, so DropOnlineAnswers makes them before the new run subscribes again.
    StopAllRoutines();
    DropOnlineAnswers();
    // Try-again starts the start-up over rather than leaving the game stuck here.
    StartRoutine(WaitForLoadingData());
}

Engine::Routine State_Game_Init::WaitForLoadingData() {
    const bool online = Engine::Application::NetworkReachable() && FirebaseInitCtrl;
    if (!online) {
        if (SaveLoadCtrl) SaveLoadCtrl->Load();
    } else {
        // A previous attempt may have left the flag set, which would end the wait below at once
        // with the old status.
        isFirebaseLoaded = false;
        FirebaseInitCtrl->Initialize();
        FirebaseInitCtrl->FirebaseInitializationSucceeded().Subscribe(this,
                                                                      &State_Game_Init::OnFirebaseStatus);
        FirebaseInitCtrl->FirebaseInitializationFailed().Subscribe(this, &State_Game_Init::OnFirebaseStatus);
        // With a wait of 5 seconds, a start at real time 12 gives up at 17. The remote
        // configuration gets a fresh deadline later, so the two waits together can take up to
        // about 10 seconds.
        double deadline = Engine::Time::RealNow() + OnlineAnswerWait;
        co_await Engine::Until([&] { return isFirebaseLoaded || Engine::Time::RealNow() >= deadline; });
        FirebaseInitCtrl->FirebaseInitializationSucceeded().Unsubscribe(this,
                                                                        &State_Game_Init::OnFirebaseStatus);
        FirebaseInitCtrl->FirebaseInitializationFailed().Unsubscribe(this,
                                                                     &State_Game_Init::OnFirebaseStatus);
        // The status starts as Available and may also hold an earlier attempt's answer, so a
        // timeout must overwrite it or it would pass the check below as a success.
        if (!isFirebaseLoaded) firebaseStatus = PlatformCheckStatus::UnavailableOther;
        if (firebaseStatus != PlatformCheckStatus::Available || !FirebaseRemoteConfigCtrl) {
            if (SaveLoadCtrl) SaveLoadCtrl->Load();
        } else {
            if (AnalyticsCtrl) AnalyticsCtrl->Initialize();
            isRemoteConfigLoaded = false;
            FirebaseRemoteConfigCtrl->Initialize();
            FirebaseRemoteConfigCtrl->RemoteConfigFetched().Subscribe(this,
                                                                      &State_Game_Init::OnRemoteConfigStatus);
            FirebaseRemoteConfigCtrl->RemoteConfigFailed().Subscribe(this,
                                                                     &State_Game_Init::OnRemoteConfigStatus);
            deadline = Engine::Time::RealNow() + OnlineAnswerWait;
            co_await Engine::Until(
                [&] { return isRemoteConfigLoaded || Engine::Time::RealNow() >= deadline; });
            FirebaseRemoteConfigCtrl->RemoteConfigFetched().Unsubscribe(
                this, &State_Game_Init::OnRemoteConfigStatus);
            FirebaseRemoteConfigCtrl->RemoteConfigFailed().Unsubscribe(
                this, &State_Game_Init::OnRemoteConfigStatus);
            // As above, a timeout must not leave a Success from an earlier attempt in place.
            if (!isRemoteConfigLoaded) remoteConfigStatus = RemoteConfigFetchStatus::Failure;
            Engine::Log::Info("{}", "remoteConfigStatus is " + NameOf(remoteConfigStatus));
            if (SaveLoadCtrl) {
                // The fetched configuration is applied before the save is loaded. After a failed
                // fetch that step is skipped and the save loads alone.
                if (remoteConfigStatus == RemoteConfigFetchStatus::Success) SaveLoadCtrl->LoadRemoteConfig();
                SaveLoadCtrl->Load();
            }
        }
    }
    // Every branch above meets here. Without a save service the wait ends at once; with one, the
    // volumes and the state choice below come only after the save is loaded.
    co_await Engine::Until([this] { return !SaveLoadCtrl || SaveLoadCtrl->IsLoaded(); });
    co_await Engine::WaitRealtime(0.5f);
    if (MusicCtrl) MusicCtrl->UpdateVolume();
    if (SfxCtrl) SfxCtrl->UpdateVolume();
    if (!Fsm) co_return;
    // A level already in the scene wins over a meta root, and the splash screen is the normal
    // start when neither is there. The level is initialized here because State_Game_Main does not
    // do it, while State_Game_Meta initializes its own controller.
    if (auto* level = FindLevel()) {
        level->Initialize();
        Fsm->ChangeState<State_Game_Main>();
    } else if (FindMeta()) {
        Fsm->ChangeState<State_Game_Meta>();
    } else {
        Fsm->ChangeState<State_Game_SplashScreen>();
    }
}

}  // namespace Kiro::Game

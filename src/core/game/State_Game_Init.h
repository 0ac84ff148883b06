#pragma once
// Start-up: the online platform, the remote configuration and the save, then the first screen.

#include "core/game/State_Game_Base.h"
#include "engine/scene/Routine.h"
#include "online/platform/OnlineStatus.h"

namespace Kiro::Game {

class State_Game_Init : public State_Game_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    /// Real seconds start-up waits for each online answer before going on as after a failure.
    static constexpr float OnlineAnswerWait = 5.0f;

    OnlineServices::PlatformCheckStatus firebaseStatus = OnlineServices::PlatformCheckStatus::Available;
    OnlineServices::RemoteConfigFetchStatus remoteConfigStatus =
        OnlineServices::RemoteConfigFetchStatus::Pending;
    bool isFirebaseLoaded = false;
    bool isRemoteConfigLoaded = false;

private:
    Engine::Routine WaitForLoadingData();
    void OnFirebaseStatus(OnlineServices::PlatformCheckStatus status);
    void OnRemoteConfigStatus(OnlineServices::RemoteConfigFetchStatus status);
    void OnTryAgain();
    /// Stops hearing the online answers, which a stopped start-up may still be waiting for.
    void DropOnlineAnswers();
};

}  // namespace Kiro::Game

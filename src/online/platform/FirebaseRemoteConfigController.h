#pragma once
// The remote configuration service for the whole game.

#include "backends/IRemoteConfigBackend.h"
#include "engine/scene/Component.h"
#include "online/platform/IFirebaseRemoteConfig.h"

namespace Kiro::OnlineServices {

class FirebaseRemoteConfigController : public Engine::Component, public IFirebaseRemoteConfig {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<RemoteConfigFetchStatus>& RemoteConfigFetched() override { return fetched; }
    Engine::Event<RemoteConfigFetchStatus>& RemoteConfigFailed() override { return failed; }
    void Initialize() override;
    float GetFloatValue(RemoteConfigParam paramName) override;

    /// Fetch with a time-out of 0 ms and no minimum interval.
    bool isDebugMode = false;

private:
    void Judge(int call, Backends::TaskOutcome outcome);
    void Raise(int call, bool success, RemoteConfigFetchStatus status);

    Engine::Event<RemoteConfigFetchStatus> fetched;
    Engine::Event<RemoteConfigFetchStatus> failed;
    int calls = 0;
    int answered = 0;
};

}  // namespace Kiro::OnlineServices

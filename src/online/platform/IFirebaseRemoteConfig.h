#pragma once
// The remote configuration: the chest tiers' unlock minutes. Initialize sets the defaults and fetches;
// exactly one of the two events follows on a later frame, within OnlineAnswerTimeout.

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"
#include "online/platform/OnlineStatus.h"
#include "online/platform/RemoteConfigParam.h"

namespace Kiro::OnlineServices {

class IFirebaseRemoteConfig : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The fetched values are active (Success).
    virtual Engine::Event<RemoteConfigFetchStatus>& RemoteConfigFetched() = 0;
    /// The fetch failed (Failure), or is still pending after it completed (Pending).
    virtual Engine::Event<RemoteConfigFetchStatus>& RemoteConfigFailed() = 0;
    /// Subscribe right after calling: nothing is raised inside the call.
    virtual void Initialize() = 0;
    /// The key's current value: fetched and activated, else the default 60.
    virtual float GetFloatValue(RemoteConfigParam paramName) = 0;
};

}  // namespace Kiro::OnlineServices

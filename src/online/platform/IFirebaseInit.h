#pragma once
// Brings up the online platform: checks its dependencies and says, on a later frame, how it went.
// Exactly one of the two events is raised per Initialize, within OnlineAnswerTimeout.

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"
#include "online/platform/OnlineStatus.h"

namespace Kiro::OnlineServices {

class IFirebaseInit : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The check completed; the status says whether the platform can be used.
    virtual Engine::Event<PlatformCheckStatus>& FirebaseInitializationSucceeded() = 0;
    /// The check itself failed or did not answer in time; the status is never Available.
    virtual Engine::Event<PlatformCheckStatus>& FirebaseInitializationFailed() = 0;
    /// Starts the check. Subscribe right after calling: nothing is raised inside the call.
    virtual void Initialize() = 0;
};

}  // namespace Kiro::OnlineServices

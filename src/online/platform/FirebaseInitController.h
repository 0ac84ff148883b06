#pragma once
// The platform initialiser for the whole game.

#include "backends/IPlatformCheck.h"
#include "engine/scene/Component.h"
#include "online/platform/IFirebaseInit.h"

namespace Kiro::OnlineServices {

class FirebaseInitController : public Engine::Component, public IFirebaseInit {
public:
    Engine::Event<PlatformCheckStatus>& FirebaseInitializationSucceeded() override { return succeeded; }
    Engine::Event<PlatformCheckStatus>& FirebaseInitializationFailed() override { return failed; }
    void Initialize() override;

private:
    void Answer(int call, const Backends::DependencyCheckResult& result);

    Engine::Event<PlatformCheckStatus> succeeded;
    Engine::Event<PlatformCheckStatus> failed;
    int calls = 0;     // Initialize calls so far
    int answered = 0;  // the last call that has had its event
};

}  // namespace Kiro::OnlineServices

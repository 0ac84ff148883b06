#pragma once
// Opens the cloud database once the platform check reports the platform available, and asks whether
// the top-level "Player" node exists. Not a service; nothing in the game asks it yet.

#include "engine/assets/Request.h"
#include "engine/scene/Component.h"
#include "online/platform/OnlineStatus.h"

namespace Backends {
class ICloudBackend;
}

namespace Kiro::OnlineServices {

class IFirebaseInit;

class FirebaseDatabaseHelper : public Engine::Component {
public:
    static constexpr const char* Playerkey = "Player";

    /// Whether the "Player" node exists; a failed read completes the request as failed.
    Engine::Request<bool> SaveExists();
    bool HasDatabase() const { return database != nullptr; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlatformChecked(PlatformCheckStatus status);

    Backends::ICloudBackend* database = nullptr;
    Engine::Ref<IFirebaseInit> firebaseInitCtrl;
};

}  // namespace Kiro::OnlineServices

/*
 * Holds a database pointer that stays null until the platform check reports Available, and answers
 * SaveExists through a request that completes later. The subscription lasts from OnEnable to
 * OnDisable.
 */
#include "online/platform/FirebaseDatabaseHelper.h"

#include <memory>

#include "backends/Backends.h"
#include "core/services/ServiceLocator.h"
#include "engine/device/Log.h"
#include "online/platform/IFirebaseInit.h"

namespace Kiro::OnlineServices {

REGISTER_COMPONENT(FirebaseDatabaseHelper, "Kiro.OnlineServices.FirebaseDatabaseHelper");

using ZUB::Common::ServiceLocator::ServiceLocator;

void FirebaseDatabaseHelper::OnCreate() { firebaseInitCtrl = ServiceLocator::Find<IFirebaseInit>(); }

void FirebaseDatabaseHelper::OnEnable() {
    if (firebaseInitCtrl)
        firebaseInitCtrl->FirebaseInitializationSucceeded().Subscribe(
            this, &FirebaseDatabaseHelper::OnPlatformChecked);
}

void FirebaseDatabaseHelper::OnDisable() {
    if (firebaseInitCtrl)
        firebaseInitCtrl->FirebaseInitializationSucceeded().Unsubscribe(
            this, &FirebaseDatabaseHelper::OnPlatformChecked);
}

void FirebaseDatabaseHelper::OnPlatformChecked(PlatformCheckStatus status) {
    // An unavailable platform has no database to open.
    if (status == PlatformCheckStatus::Available) database = &Backends::Cloud();
}

// The shared state keeps the answer alive between the returned request and the callback that
// completes it.
Engine::Request<bool> FirebaseDatabaseHelper::SaveExists() {
    auto state = std::make_shared<Engine::Request<bool>::State>();
    if (!database) {
        Engine::Log::Warning("the cloud database is not open");
        // Completed on a later frame so that the caller can first attach its handler to the
        // returned request.
        OnLaterFrame([state] { state->Complete(false, false); });
        return Engine::Request<bool>(state);
    }
    database->GetValue(Playerkey).OnComplete(this, [state](const Backends::ValueResult& r) {
        if (!r.ok) Engine::Log::Warning("the cloud database could not be read: {}", r.error);
        // The first value says whether the read worked, the second whether the node exists. (true,
        // false) means there is no node; (false, false) means the answer is unknown.
        state->Complete(r.ok, r.exists);
    });
    return Engine::Request<bool>(state);
}

}  // namespace Kiro::OnlineServices

/*
 * Runs the platform's dependency check and turns each answer, or the lack of one, into a succeeded
 * or failed event. Calls are numbered, and the answer and the time-out compete for a number: the
 * first to reach Answer uses it up.
 */
#include "online/platform/FirebaseInitController.h"

#include <memory>

#include "backends/Backends.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"

namespace Kiro::OnlineServices {

REGISTER_COMPONENT(FirebaseInitController, "Kiro.OnlineServices.FirebaseInitController");

void FirebaseInitController::Initialize() {
    int call = ++calls;
    Engine::Ref<FirebaseInitController> self(this);
    auto inCall = std::make_shared<bool>(true);
    auto request = Backends::PlatformCheck().CheckAndFixDependencies();
    request.OnComplete(this, [self, call, inCall](const Backends::DependencyCheckResult& result) {
        if (!*inCall) {
            self->Answer(call, result);
            return;
        }
        // A back end that answered at once is still heard on a later frame.
        OnLaterFrame([self, call, result] {
            if (self) self->Answer(call, result);
        });
    });
    *inCall = false;
    WhenUnanswered(
        OnlineAnswerTimeout, [self, call] { return !self || self->answered >= call; },
        [self, call] {
            Backends::DependencyCheckResult timedOut;
            timedOut.failed = true;
            timedOut.error = "no answer within 5 s";
            self->Answer(call, timedOut);
        });
}

void FirebaseInitController::Answer(int call, const Backends::DependencyCheckResult& result) {
    if (answered >= call) return;  // a late answer after the time-out, or an older call's
    // Set before the event is raised. If calls 1 and 2 are both open and 2 is answered first,
    // answered becomes 2 and call 1 ends without an event.
    answered = call;
    if (result.failed) {
        Engine::Log::Error("Failed to initialize Firebase! {0}", result.error);
        auto status = static_cast<PlatformCheckStatus>(result.status);
        // A failed result may still carry the status Available, which would contradict the failed
        // event, so it is replaced. The casts rely on both enums numbering their values alike.
        failed.Invoke(status == PlatformCheckStatus::Available ? PlatformCheckStatus::UnavailableOther
                                                               : status);
        return;
    }
    Engine::Log::Info("***********  FIREBASE INIT SUCCEEDED ************ ");
    // The status is passed on as it is, so listeners must still test for Available.
    succeeded.Invoke(static_cast<PlatformCheckStatus>(result.status));
}

}  // namespace Kiro::OnlineServices

/*
 * Loads the remote settings in a chain of callbacks: set the defaults, fetch, judge the fetch,
 * activate, then raise fetched or failed. Each Initialize call has a number that travels along the
 * chain, and Raise lets a number through only while it is above answered. A time-out beside the
 * chain ends a call that gets no answer. GetFloatValue reads from the back end directly and keeps
 * no copy here.
 */
#include "online/platform/FirebaseRemoteConfigController.h"

#include <memory>

#include "backends/Backends.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"

namespace Kiro::OnlineServices {

REGISTER_COMPONENT(FirebaseRemoteConfigController, "Kiro.OnlineServices.FirebaseRemoteConfigController");

using Backends::TaskOutcome;
using Self = Engine::Ref<FirebaseRemoteConfigController>;

void FirebaseRemoteConfigController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(isDebugMode));
}

void FirebaseRemoteConfigController::Initialize() {
    int call = ++calls;
    Self self(this);
    Engine::Log::Info("REMOTE CONFIG: Fetching data...");
    Backends::IRemoteConfigBackend::Values defaults;
    // Casts each index to a parameter, so the enum's values must run from 0 to
    // RemoteConfigParamCount - 1 without gaps.
    for (int i = 0; i < RemoteConfigParamCount; ++i)
        defaults.emplace_back(NameOf(static_cast<RemoteConfigParam>(i)), RemoteConfigDefault);

    auto& backend = Backends::RemoteConfig();
    auto inCall = std::make_shared<bool>(true);
    backend.SetDefaults(defaults).OnComplete(this, [self, call, inCall](const TaskOutcome&) {
        auto fetch = [self, call] {
            if (!self) return;
            Engine::Log::Info("RemoteConfig default values are fetched!");
            Backends::RemoteConfig().Fetch().OnComplete(
                self.Get(), [self, call](const TaskOutcome& outcome) { self->Judge(call, outcome); });
        };
        // A back end that answered at once is still heard on a later frame.
        if (*inCall)
            OnLaterFrame(fetch);
        else
            fetch();
    });
    // Still made before the fetch: while inCall is true, an immediate answer to SetDefaults only
    // schedules the fetch for a later frame.
    if (isDebugMode) backend.SetFetchSettings(0, 0);
    *inCall = false;
    // One time limit covers the whole chain, not each step. Once it has fired, a late fetch answer
    // is dropped at the top of Judge and nothing is activated.
    WhenUnanswered(
        OnlineAnswerTimeout, [self, call] { return !self || self->answered >= call; },
        [self, call] {
            Engine::Log::Warning("REMOTE CONFIG: no answer within 5 s");
            self->Raise(call, false, RemoteConfigFetchStatus::Failure);
        });
}

void FirebaseRemoteConfigController::Judge(int call, TaskOutcome outcome) {
    if (answered >= call) return;
    // The outcome only chooses the log line; the event raised depends on the back end's last fetch
    // status below.
    switch (outcome) {
        case TaskOutcome::Completed:
            Engine::Log::Info("REMOTE CONFIG: Fetch completed successfully!");
            break;
        case TaskOutcome::Faulted:
            Engine::Log::Warning("REMOTE CONFIG: Fetch encountered an error.");
            break;
        case TaskOutcome::Cancelled:
            Engine::Log::Warning("REMOTE CONFIG: Fetch canceled.");
            break;
    }
    auto info = Backends::RemoteConfig().Info();
    switch (info.lastFetchStatus) {
        case Backends::FetchStatus::Pending:
            Engine::Log::Warning("REMOTE CONFIG: Latest Fetch call still pending.");
            Raise(call, false, RemoteConfigFetchStatus::Pending);
            return;
        case Backends::FetchStatus::Failure:
            if (info.failureReason == Backends::FetchFailureReason::Throttled)
                Engine::Log::Warning("REMOTE CONFIG: Fetch throttled until {}", info.throttledEndTime);
            else if (info.failureReason == Backends::FetchFailureReason::Error)
                Engine::Log::Warning("REMOTE CONFIG: Fetch failed for unknown reason");
            // Reached for any failure reason; throttling differs only in what is logged.
            Raise(call, false, RemoteConfigFetchStatus::Failure);
            return;
        case Backends::FetchStatus::Success:
            break;
    }
    Self self(this);
    // Fetched values take effect only when activated, so the event waits for this step; listeners
    // that read at once would otherwise get the old values.
    Backends::RemoteConfig().Activate().OnComplete(this, [self, call,
                                                          fetchTime = info.fetchTime](const TaskOutcome&) {
        // The time-out may have answered during activation. Raise would stop the event by itself,
        // but this also keeps the success line out of the log.
        if (self->answered >= call) return;
        self->Raise(call, true, RemoteConfigFetchStatus::Success);
        Engine::Log::Info("REMOTE CONFIG: Remote data loaded and ready (last fetch time {0}).", fetchTime);
    });
}

void FirebaseRemoteConfigController::Raise(int call, bool success, RemoteConfigFetchStatus status) {
    if (answered >= call) return;
    // Marked before the event, so a listener that calls Initialize again gets a new number and
    // this one cannot raise twice.
    answered = call;
    (success ? fetched : failed).Invoke(status);
}

float FirebaseRemoteConfigController::GetFloatValue(RemoteConfigParam paramName) {
    // Uses the same NameOf key as the defaults, so a parameter without an activated remote value
    // reads as RemoteConfigDefault once the defaults are set. The cast narrows a double, so some
    // precision can be lost.
    return static_cast<float>(Backends::RemoteConfig().GetDouble(NameOf(paramName)));
}

}  // namespace Kiro::OnlineServices

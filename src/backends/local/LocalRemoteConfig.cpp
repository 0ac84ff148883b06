/*
 * Keeps three maps from key to number: the defaults, the values last fetched and the active ones.
 * Fetch fills the second and Activate copies it over the third, so a fetched value is not read
 * before it is activated. The work of each request runs in a later callback, which first checks
 * that this object still exists.
 */
#include "backends/local/LocalRemoteConfig.h"

#include <exception>

#include "backends/local/Later.h"
#include "backends/local/RemoteConfigValues.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"
#include "engine/device/Files.h"
#include "engine/device/Log.h"
#include "engine/time/Time.h"

namespace Backends::Local {

REGISTER_DATA(RemoteConfigValues, "Kiro.Backends.RemoteConfigValues");

namespace {

std::string NowText(double secondsAhead = 0) {
    char buffer[32];
    return std::string(Engine::Time::LocalNow().AddSeconds(secondsAhead).ToText(buffer));
}

}  // namespace

// The test holds a weak pointer to `alive`, which dies with this object. Callbacks must call it
// before they touch a member through `this`.
std::function<bool()> LocalRemoteConfig::Gone() const {
    return [weak = std::weak_ptr<int>(alive)] { return weak.expired(); };
}

Engine::Request<TaskOutcome> LocalRemoteConfig::SetDefaults(const Values& values) {
    if (fault == Fault::DefaultsNoAnswer) return NeverAnswered<TaskOutcome>();
    return AnswerLater<TaskOutcome>([this, values, gone = Gone()] {
        if (gone()) return TaskOutcome::Cancelled;
        // Replaces the whole set: a key given in an earlier call but missing from this one is no
        // longer a default.
        defaults.clear();
        for (auto& [key, value] : values) defaults[key] = value;
        return TaskOutcome::Completed;
    });
}

Engine::Request<TaskOutcome> LocalRemoteConfig::SetFetchSettings(std::uint64_t timeoutMs,
                                                                 std::uint64_t intervalMs) {
    return AnswerLater<TaskOutcome>([this, timeoutMs, intervalMs, gone = Gone()] {
        if (gone()) return TaskOutcome::Cancelled;
        fetchTimeoutMs = timeoutMs;
        minimumFetchIntervalMs = intervalMs;
        return TaskOutcome::Completed;
    });
}

Engine::Request<TaskOutcome> LocalRemoteConfig::Fetch() {
    if (fault == Fault::NoAnswer) return NeverAnswered<TaskOutcome>();
    return AnswerLater<TaskOutcome>(
        [this, gone = Gone()] { return gone() ? TaskOutcome::Cancelled : RunFetch(); });
}

// Touches only the status and the reason. The fetched values and the time of the last successful
// fetch stay as they were.
TaskOutcome LocalRemoteConfig::Failed(FetchFailureReason reason) {
    info.lastFetchStatus = FetchStatus::Failure;
    info.failureReason = reason;
    return TaskOutcome::Faulted;
}

// Reads the fault when the answer is due, not when Fetch was called, so a fault changed in between
// counts. Those not listed here belong to other steps and fetch normally.
TaskOutcome LocalRemoteConfig::RunFetch() {
    switch (fault) {
        case Fault::Throttled:
            info.throttledEndTime = NowText(3600);
            return Failed(FetchFailureReason::Throttled);
        case Fault::Error:
            return Failed(FetchFailureReason::Error);
        case Fault::Invalid:
            return Failed(FetchFailureReason::Invalid);
        // Completes without touching `fetched`, so activating after it brings back the values of
        // the fetch before.
        case Fault::Pending:
            info.lastFetchStatus = FetchStatus::Pending;
            return TaskOutcome::Completed;
        case Fault::Cancelled:
            info.lastFetchStatus = FetchStatus::Failure;
            info.failureReason = FetchFailureReason::Error;
            return TaskOutcome::Cancelled;
        default:
            break;
    }
    // Gathered in a local first: an error anywhere in reading or parsing then leaves `fetched`
    // whole.
    std::vector<RemoteConfigValue> values;
    std::string path = filePath.empty() ? Engine::Files::DataPath(FileName) : filePath;
    try {
        if (Engine::Files::Exists(path)) {
            std::string text;
            if (auto r = Engine::Files::ReadAll(path, text); !r)
                throw std::runtime_error(path + ": " + r.error);
            RemoteConfigDocument doc;
            Engine::LoadContext ctx;
            Engine::TraitsOf<RemoteConfigDocument>().load(&doc, Engine::ParseJson(text, path), "values", ctx);
            values = std::move(doc.values);
        } else {
            auto* assets = Engine::Assets::GetOrNull();
            if (!assets || !assets->Exists("data", ShippedAsset, ".yaml"))
                throw std::runtime_error(std::string("no ") + FileName + " and no shipped " + ShippedAsset);
            values = assets->Data<RemoteConfigValues>(ShippedAsset).values;
        }
    } catch (const std::exception& e) {
        Engine::Log::Warning("remote configuration: not fetched, the values in use stay: {}", e.what());
        return Failed(FetchFailureReason::Error);
    }
    // Keys missing from the new document disappear. If a key is listed twice, the later value
    // wins.
    fetched.clear();
    for (auto& v : values) fetched[v.key] = v.value;
    info.lastFetchStatus = FetchStatus::Success;
    info.fetchTime = NowText();
    return TaskOutcome::Completed;
}

Engine::Request<TaskOutcome> LocalRemoteConfig::Activate() {
    if (fault == Fault::ActivateNoAnswer) return NeverAnswered<TaskOutcome>();
    return AnswerLater<TaskOutcome>([this, gone = Gone()] {
        if (gone()) return TaskOutcome::Cancelled;
        // A copy of the whole map, not a merge. Before the first successful fetch it is empty, and
        // each key falls back to its default.
        active = fetched;
        return TaskOutcome::Completed;
    });
}

// An active value hides the default even when it is 0. With a default of 5 and an active 0 the
// answer is 0; a key in neither map also gives 0.
double LocalRemoteConfig::GetDouble(std::string_view key) const {
    if (auto a = active.find(key); a != active.end()) return a->second;
    if (auto d = defaults.find(key); d != defaults.end()) return d->second;
    return 0;
}

}  // namespace Backends::Local

#pragma once
// The online platform's remote configuration: defaults, a fetch, activating what was fetched, and reading
// a value. Every request completes on a later frame, never inside the call.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Request.h"

namespace Backends {

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
/// How a request ended.
enum class TaskOutcome { Completed, Faulted, Cancelled };

/// What the platform knows of the last fetch.
struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::Invalid;
    std::string throttledEndTime;  // local date and time, when throttled
    std::string fetchTime;         // local date and time of the last successful fetch
};

class IRemoteConfigBackend {
public:
    virtual ~IRemoteConfigBackend() = default;
    using Values = std::vector<std::pair<std::string, double>>;
    virtual Engine::Request<TaskOutcome> SetDefaults(const Values& defaults) = 0;
    virtual Engine::Request<TaskOutcome> SetFetchSettings(std::uint64_t fetchTimeoutMs,
                                                          std::uint64_t minimumFetchIntervalMs) = 0;
    /// Fetches with the platform's default cache expiry; `Info` then says how it went.
    virtual Engine::Request<TaskOutcome> Fetch() = 0;
    virtual FetchInfo Info() const = 0;
    /// Makes the fetched values current.
    virtual Engine::Request<TaskOutcome> Activate() = 0;
    /// The current value of a key: activated, else the default, else 0.
    virtual double GetDouble(std::string_view key) const = 0;
};

}  // namespace Backends

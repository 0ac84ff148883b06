#pragma once
// The online platform's check of its own dependencies, answered on a later frame.

#include <string>

#include "engine/assets/Request.h"

namespace Backends {

/// Whether the platform can be used on this device; everything but Available means it cannot.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

struct DependencyCheckResult {
    /// The check itself went wrong; `error` says how, and `status` means nothing.
    bool failed = false;
    std::string error;
    DependencyStatus status = DependencyStatus::UnavailableOther;
};

class IPlatformCheck {
public:
    virtual ~IPlatformCheck() = default;
    /// Completes on a later frame, never inside the call. A request that never completes is possible:
    /// callers bound their wait.
    virtual Engine::Request<DependencyCheckResult> CheckAndFixDependencies() = 0;
};

}  // namespace Backends

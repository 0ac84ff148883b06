#pragma once
// The dependency check on this device: the platform is available while the network is reachable
// (false with --offline). A test can make it fail in each way a platform's check can.

#include <optional>
#include <string>

#include "backends/IPlatformCheck.h"

namespace Backends::Local {

class LocalPlatformCheck : public IPlatformCheck {
public:
    enum class Fault {
        None,
        Unavailable,  // answers `unavailableStatus`
        Error,        // the check itself fails with `error`
        NoAnswer,     // never answers
    };

    Engine::Request<DependencyCheckResult> CheckAndFixDependencies() override;

    Fault fault = Fault::None;
    DependencyStatus unavailableStatus = DependencyStatus::UnavailableMissing;
    std::string error = "the dependency check could not run";
};

}  // namespace Backends::Local

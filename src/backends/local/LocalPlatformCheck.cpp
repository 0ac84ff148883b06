/*
 * Builds the answer to the dependency check from the fault set at the time of the call, and reads
 * the network only when the answer is due.
 */
#include "backends/local/LocalPlatformCheck.h"

#include "backends/local/Later.h"
#include "engine/device/Application.h"

namespace Backends::Local {

Engine::Request<DependencyCheckResult> LocalPlatformCheck::CheckAndFixDependencies() {
    if (fault == Fault::NoAnswer) return NeverAnswered<DependencyCheckResult>();
    // Copied by value, so the answer needs nothing from this object, and a fault changed after the
    // call does not alter it.
    Fault f = fault;
    DependencyStatus unavailable = unavailableStatus;
    std::string why = error;
    return AnswerLater<DependencyCheckResult>([f, unavailable, why] {
        DependencyCheckResult r;
        if (f == Fault::Error) {
            r.failed = true;
            r.error = why;
        } else if (f == Fault::Unavailable) {
            r.status = unavailable;
        } else {
            // Judged when the answer comes, as a platform would.
            r.status = Engine::Application::NetworkReachable() ? DependencyStatus::Available
                                                               : DependencyStatus::UnavailableOther;
        }
        return r;
    });
}

}  // namespace Backends::Local

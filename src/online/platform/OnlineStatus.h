#pragma once
// What the platform check and the remote configuration report to the game's start-up.

#include <functional>
#include <string>

#include "engine/assets/Fields.h"

namespace Kiro::OnlineServices {

/// Available, or the platform's reason (1 to 7) why it cannot be used on this device.
enum class PlatformCheckStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
REFLECT_ENUM(PlatformCheckStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
             UnavailablePermission, UnavailableUpdateRequired, UnavailableUpdating, UnavailableOther)

enum class RemoteConfigFetchStatus { Success, Failure, Pending };
REFLECT_ENUM(RemoteConfigFetchStatus, Success, Failure, Pending)

/// An enumerator's name ("Chest_01_UnlockTime").
template <class E>
std::string NameOf(E value) {
    return Engine::TraitsOf<E>().toText(&value);
}

/// How long start-up waits for each online answer (real seconds) before going on as after a failure.
constexpr double OnlineAnswerTimeout = 5;

/// Calls `onTimeout` in the routine phase of the first frame at which `seconds` of real time have passed,
/// unless `answered` has become true by then.
void WhenUnanswered(double seconds, std::function<bool()> answered, std::function<void()> onTimeout);
/// Calls `fn` in the routine phase of a later frame.
void OnLaterFrame(std::function<void()> fn);

}  // namespace Kiro::OnlineServices

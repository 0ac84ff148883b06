/*
 * Puts callbacks on the asset system's pending list with a readiness test: one waits for an answer
 * or a deadline, the other is ready at once.
 */
#include "online/platform/OnlineStatus.h"

#include "engine/assets/Assets.h"
#include "engine/time/Time.h"

namespace Kiro::OnlineServices {

void WhenUnanswered(double seconds, std::function<bool()> answered, std::function<void()> onTimeout) {
    double deadline = Engine::Time::RealNow() + seconds;
    Engine::Assets::Get().AddPending(
        [answered, deadline] { return answered() || Engine::Time::RealNow() >= deadline; },
        [answered, onTimeout = std::move(onTimeout)] {
            // Asked again because an answer ends the wait too.
            if (!answered()) onTimeout();
        });
}

void OnLaterFrame(std::function<void()> fn) {
    Engine::Assets::Get().AddPending([] { return true; }, std::move(fn));
}

}  // namespace Kiro::OnlineServices

/*
 * Turns a reward into flying icons and a gradual credit to the currency balance. Both public start
 * methods pick a target and hand over to Start, which records a Credit and launches a routine for
 * it. The routine and Settle share that record and both pay through Pay, so whichever comes first,
 * an amount is credited once.
 */
#include "screens/overlay/AnimateCurrency.h"

#include <algorithm>
#include <cmath>

#include "core/services/ServiceLocator.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "meta/economy/ICurrencyManager.h"
#include "screens/overlay/AnimateToScreenPointAdvanced.h"

namespace Kiro::UI {

REGISTER_COMPONENT(AnimateCurrency, "Kiro.UI.AnimateCurrency");

using Meta::CurrencyType;
using ZUB::Common::ServiceLocator::ServiceLocator;

void AnimateCurrency::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(container));
}

void AnimateCurrency::OnCreate() { currencyCtrl = ServiceLocator::Find<Meta::ICurrencyManager>(); }

// Cut short, a count still pays in full.
void AnimateCurrency::OnDisable() { Settle(); }

void AnimateCurrency::OnApplicationPause(bool paused) {
    if (paused) Settle();
}

void AnimateCurrency::OnApplicationQuit() { Settle(); }

void AnimateCurrency::StartAnimation(CurrencyType currencyType, int valueToAdd) {
    const glm::vec3 target = currencyCtrl ? currencyCtrl->GetCurrencyPos(currencyType) : glm::vec3(0);
    Start(target, currencyType, valueToAdd);
}

void AnimateCurrency::StartAnimationToScreenPos(CurrencyType currencyType, int valueToAdd) {
    Start(ScreenPoint(currencyType), currencyType, valueToAdd);
}

// Coins and gems have fixed points near the top right; another type keeps viewport (0, 0), the
// lower left corner. The depth is the z distance between camera and element. Without a main camera
// the target is the world origin.
glm::vec3 AnimateCurrency::ScreenPoint(CurrencyType type) const {
    glm::vec2 viewport{0, 0};
    if (type == CurrencyType::Coin) viewport = {0.8f, 0.95f};
    if (type == CurrencyType::Gem) viewport = {0.9f, 0.95f};
    auto* camera = Engine::Camera::Main();
    if (!camera) return glm::vec3(0);
    const float depth = std::abs(camera->transform().Position().z - transform().Position().z);
    return camera->ViewportToWorldPoint({viewport, depth});
}

void AnimateCurrency::Start(glm::vec3 target, CurrencyType type, int valueToAdd) {
    credits.push_back({type, valueToAdd, 0});
    // The routine gets an index because a later push_back may move the vector's elements. Entries
    // are not erased, so the index stays valid.
    StartRoutine(AnimationSequence(target, credits.size() - 1));
}

Engine::Routine AnimateCurrency::AnimationSequence(glm::vec3 target, std::size_t credit) {
    if (container) AnimateToScreenPointAdvanced::LaunchAll(*container, target, IconInterval);
    co_await Engine::WaitRealtime(CountDelay);
    // Each frame credits the step since the last one: the balance keeps whatever else changes it meanwhile.
    float t = 0;
    // Also ends the count when Settle has paid the rest between two frames.
    while (credit < credits.size() && credits[credit].credited != credits[credit].total) {
        t += Engine::Time::UnscaledDelta();
        auto& c = credits[credit];
        const float f = std::clamp(t / CountTime, 0.0f, 1.0f);
        // With a total of 50 and 20 credited, t = 0.5 gives 25 - 20, so 5 is paid. The fraction is
        // truncated, and the next line settles any rounding difference once CountTime is reached.
        Pay(c, static_cast<int>(f * static_cast<float>(c.total)) - c.credited);
        if (t >= CountTime) Pay(c, c.total - c.credited);
        co_await Engine::NextFrame{};
    }
}

void AnimateCurrency::Pay(Credit& credit, int step) {
    if (step == 0) return;
    // Booked before the balance changes, so a Settle triggered from within AddAmount would not pay
    // this step again.
    credit.credited += step;
    if (currencyCtrl) currencyCtrl->AddAmount(step, credit.type);
}

void AnimateCurrency::Settle() {
    // Finished credits yield a step of 0, which Pay ignores, so repeated calls add nothing.
    for (auto& c : credits) Pay(c, c.total - c.credited);
}

int AnimateCurrency::Owed() const {
    int owed = 0;
    for (const auto& c : credits) owed += c.total - c.credited;
    return owed;
}

}  // namespace Kiro::UI

/*
 * LaunchAll gives the icons below a container a shared target and staggered delays, then activates
 * them. Activation runs OnEnable, which records the start position and starts the Fly routine. Fly
 * waits, moves the icon, and ends by either resetting and deactivating it or releasing its
 * instance.
 */
#include "screens/overlay/AnimateToScreenPointAdvanced.h"

#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"

namespace Kiro::UI {

REGISTER_COMPONENT(AnimateToScreenPointAdvanced, "Kiro.UI.AnimateToScreenPointAdvanced");

void AnimateToScreenPointAdvanced::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(targetPos));
    fields.Optional(FIELD(duration));
    fields.Optional(FIELD(resetAfterAnim));
    fields.Optional(FIELD(delay));
    fields.State(FIELD(origPos));
}

void AnimateToScreenPointAdvanced::LaunchAll(Engine::Object& container, glm::vec3 target, float interval) {
    int i = 0;
    for (auto* icon : container.GetComponentsInChildren<AnimateToScreenPointAdvanced>(true)) {
        icon->SetTarget(target);
        // With an interval of 0.1 the first three icons wait 0, 0.1 and 0.2 seconds.
        icon->SetDelay(interval * static_cast<float>(i++));
        // Activated last, because OnEnable starts the flight that uses the target and delay set
        // above.
        icon->object().SetActive(true);
    }
}

void AnimateToScreenPointAdvanced::OnEnable() {
    origPos = transform().Position();
    StartRoutine(Fly());
}

Engine::Routine AnimateToScreenPointAdvanced::Fly() {
    co_await Engine::WaitRealtime(delay);
    Engine::Tween::Move(object(), targetPos, duration).Unscaled();
    co_await Engine::WaitRealtime(duration);
    // The wait and the tween are timed separately, so the end position is set outright.
    transform().SetPosition(targetPos);
    if (resetAfterAnim) {
        transform().SetPosition(origPos);
        transform().SetLocalRotation(0);
        transform().SetLocalScale(glm::vec3(1));
        object().SetActive(false);
    } else {
        Engine::Assets::Get().ReleaseInstance(object());
    }
}

}  // namespace Kiro::UI

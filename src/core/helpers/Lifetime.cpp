/*
 * Takes objects out of play by themselves, one after a set time and the other when its animation
 * has run.
 */
#include "core/helpers/Lifetime.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"

namespace ZUB_Core::Utilities {

REGISTER_COMPONENT(DestroyAfterTime, "ZUB_Core.Utilities.DestroyAfterTime");
REGISTER_COMPONENT(DisableAfterAnimIsDone, "ZUB_Core.Utilities.DisableAfterAnimIsDone");

void DestroyAfterTime::Describe(Engine::Fields& fields) { fields.Optional(FIELD(destroyAfter)); }

void DestroyAfterTime::OnEnable() { StartRoutine(DestroyLater()); }

// The delay is read when the routine starts waiting, so changing destroyAfter later does not move
// a wait already begun.
Engine::Routine DestroyAfterTime::DestroyLater() {
    co_await Engine::Wait(destroyAfter);
    Engine::Assets::Get().ReleaseInstance(object());
}

void DisableAfterAnimIsDone::Describe(Engine::Fields& fields) { fields.Optional(FIELD(animName)); }

void DisableAfterAnimIsDone::OnCreate() {
    anim = Engine::Ref<Engine::Animator>(GetComponentInChildren<Engine::Animator>(true));
}

void DisableAfterAnimIsDone::OnUpdate() {
    // Tests against 0.99 rather than 1, so a state counts as done just before its end: one of 2
    // seconds at 1.98. The state's name is not checked.
    if (anim && anim->GetCurrentState().normalizedTime >= 0.99f) object().SetActive(false);
}

}  // namespace ZUB_Core::Utilities

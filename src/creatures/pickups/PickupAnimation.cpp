/*
 * Starts clips on track 0 of a skeleton animation, looping or once, after checking that both
 * figure and clip are there.
 */
#include "creatures/pickups/PickupAnimation.h"

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/time/Random.h"

namespace Kiro::Pickup {

namespace {
bool CanPlay(const Engine::Ref<Engine::SkeletonAnimation>& anim, const Engine::AnimationRef& clip) {
    return anim && clip.IsSet() && clip.Get() != nullptr;
}
}  // namespace

void PlayLooping(const Engine::Ref<Engine::SkeletonAnimation>& anim, const Engine::AnimationRef& clip,
                 bool randomStart) {
    if (!CanPlay(anim, clip)) return;
    auto& entry = anim->AnimationState().SetAnimation(0, clip, true);
    // A 2 s clip starts somewhere between 0 and 2 s, so pickups enabled together do not move in
    // step.
    if (randomStart) entry.trackTime = Engine::Random::Range(0.0f, entry.GetAnimation().Duration());
}

Engine::TrackEntry* PlayOnce(const Engine::Ref<Engine::SkeletonAnimation>& anim,
                             const Engine::AnimationRef& clip) {
    if (!CanPlay(anim, clip)) return nullptr;
    // The entry belongs to the animation state; callers must not delete it and must expect null
    // from the check above.
    return &anim->AnimationState().SetAnimation(0, clip, false);
}

}  // namespace Kiro::Pickup

#pragma once
// Playing a pickup's clips: a pickup without a figure or without the clip still works, it just shows no
// motion (a one-shot then counts as finished at once).

#include "engine/animation/AnimationRef.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace Engine

namespace Kiro::Pickup {

/// Loops the clip on track 0, from a random point of it when asked; nothing without figure or clip.
void PlayLooping(const Engine::Ref<Engine::SkeletonAnimation>& anim, const Engine::AnimationRef& clip,
                 bool randomStart = false);
/// Plays the clip once on track 0; none without figure or clip.
Engine::TrackEntry* PlayOnce(const Engine::Ref<Engine::SkeletonAnimation>& anim,
                             const Engine::AnimationRef& clip);

}  // namespace Kiro::Pickup

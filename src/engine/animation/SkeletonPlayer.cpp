/*
 * Builds a skeleton and its animation state from the figure at first need, then steps and poses
 * them. AnimationState, GetSkeleton and Advance all go through Build, so no setup call has to come
 * first. A figure that is unset or fails to load sets broken, and later calls then give up without
 * another attempt or log line.
 */
#include "engine/animation/SkeletonPlayer.h"

#include <stdexcept>

#include "engine/assets/DataNode.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"

namespace Engine {

// The broken flag is not copied, so a copy of a broken player tries its figure again.
SkeletonPlayer::SkeletonPlayer(const SkeletonPlayer& other)
    : figure(other.figure),
      animation(other.animation),
      skin(other.skin),
      loop(other.loop),
      timeScale(other.timeScale) {}

SkeletonPlayer::~SkeletonPlayer() = default;

void SkeletonPlayer::DescribeFigure(Fields& fields) {
    fields.Required(FIELD(figure));
    fields.Optional(FIELD(animation));
    fields.Optional(FIELD(skin));
    fields.Optional(FIELD(loop));
    fields.Optional(FIELD(timeScale));
}

bool SkeletonPlayer::Build() {
    if (skeleton) return true;
    if (broken) return false;
    if (!figure.IsSet()) {
        broken = true;
        Log::Error("{} has no figure", FigureOwnerName());
        return false;
    }
    const SkeletonData* data = nullptr;
    try {
        data = &figure.Get();
    } catch (const ContentError& e) {
        broken = true;
        Log::Error("{} ({})", e.what(), FigureOwnerName());
        return false;
    }
    skeleton = std::make_unique<Skeleton>(*data);
    state = std::make_unique<Engine::AnimationState>(*data);
    if (!skin.empty()) skeleton->SetSkin(skin);
    if (!animation.empty()) state->SetAnimation(0, animation, loop);
    // Poses the bones before the first caller sees them. The Build call inside Advance returns at
    // once, because skeleton is already set.
    Advance(0);
    return true;
}

Engine::AnimationState& SkeletonPlayer::AnimationState() {
    if (!Build()) throw std::runtime_error(FigureOwnerName() + " has no figure to play");
    return *state;
}

Skeleton& SkeletonPlayer::GetSkeleton() {
    if (!Build()) throw std::runtime_error(FigureOwnerName() + " has no figure to pose");
    return *skeleton;
}

// timeScale is not applied here: the caller passes seconds that are already scaled.
void SkeletonPlayer::Advance(float seconds) {
    if (!Build()) return;
    state->Update(seconds);
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
}

}  // namespace Engine

/*
 * Ties a figure, its skeleton and its animation state to a renderer in the scene. Build creates
 * the skeleton and state once, on first need, and remembers a failure. Advance then moves time on
 * and poses the bones, and Collect and Bounds read the result.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/SkeletonDrawing.h"
#include "engine/animation/Skeletons.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "engine/render/Camera.h"

namespace Engine {

REGISTER_COMPONENT(SkeletonAnimation, "Engine.SkeletonAnimation");

// The skeleton, the state and the broken flag start afresh in the copy. A new content field has to
// be added to this list by hand, or copies lose it.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Renderer(other),
      figure(other.figure),
      animation(other.animation),
      skin(other.skin),
      loop(other.loop),
      timeScale(other.timeScale) {}

void SkeletonAnimation::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Required(FIELD(figure));
    fields.Optional(FIELD(animation));
    fields.Optional(FIELD(skin));
    fields.Optional(FIELD(loop));
    fields.Optional(FIELD(timeScale));
}

bool SkeletonAnimation::Build() {
    if (skeleton) return true;
    // A failed figure is not tried again, which also keeps its error to one log line.
    if (broken) return false;
    if (!figure.IsSet()) {
        broken = true;
        Log::Error("{} has no figure", DebugName());
        return false;
    }
    const SkeletonData* data = nullptr;
    try {
        data = &figure.Get();
    } catch (const ContentError& e) {
        broken = true;
        Log::Error("{} ({})", e.what(), DebugName());
        return false;
    }
    skeleton = std::make_unique<Skeleton>(*data);
    state = std::make_unique<Engine::AnimationState>(*data);
    if (!skin.empty()) skeleton->SetSkin(skin);
    if (!animation.empty()) state->SetAnimation(0, animation, loop);
    // Advance calls Build again, which returns at once because the skeleton exists; placed before
    // its creation, this would recurse without end.
    Advance(0);
    return true;
}

Engine::AnimationState& SkeletonAnimation::AnimationState() {
    if (!Build()) throw std::runtime_error(DebugName() + " has no figure to play");
    return *state;
}

Skeleton& SkeletonAnimation::GetSkeleton() {
    if (!Build()) throw std::runtime_error(DebugName() + " has no figure to pose");
    return *skeleton;
}

// The order matters: time moves, the local values are set from it, then the bones are placed.
// timeScale is not applied here; `seconds` is used as given.
void SkeletonAnimation::Advance(float seconds) {
    if (!Build()) return;
    state->Update(seconds);
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
}

void SkeletonAnimation::OnCreate() { Build(); }

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    Skeletons::Get().Add(*this);
}

void SkeletonAnimation::OnDisable() {
    Renderer::OnDisable();
    if (auto* s = Skeletons::GetOrNull()) s->Remove(*this);
}

void SkeletonAnimation::Collect(DrawList& list, const Camera& camera) {
    if (!skeleton) return;
    SkeletonDrawSettings s;
    s.transform = object().LocalToWorld();
    s.key = Key();
    // The distance is held to at least the near clip, so an object at or behind the camera still
    // gets a usable scale.
    s.pixelsPerUnit =
        camera.PixelsPerUnitAt(std::max(camera.DistanceTo(object().Position()), camera.nearClip));
    s.material = material.Get();
    s.properties = &properties;
    DrawSkeleton(*skeleton, list, s);
}

std::pair<glm::vec3, glm::vec3> SkeletonAnimation::Bounds() const {
    const glm::mat4& m = object().LocalToWorld();
    glm::vec2 lo, hi;
    // Without a skeleton or anything to measure, the bounds shrink to the object's position.
    if (!skeleton || !SkeletonBounds(*skeleton, lo, hi)) {
        glm::vec3 p = object().Position();
        return {p, p};
    }
    // Starts inside out so that the first corner sets both ends. All four corners are needed
    // because rotation can make any of them the extreme: a unit square turned by 45 degrees
    // reaches from -0.71 to 0.71 in x.
    glm::vec3 min(1e30f), max(-1e30f);
    for (glm::vec2 k : {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)}) {
        glm::vec3 p(m * glm::vec4(k, 0, 1));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return {min, max};
}

void SkeletonAnimation::ListSprites(std::vector<const Sprite*>& out) const {
    if (!figure.IsSet()) return;
    try {
        ListFigureSprites(figure.Get(), out);
    } catch (const ContentError&) {
        // reported where the figure is built
    }
}

}  // namespace Engine

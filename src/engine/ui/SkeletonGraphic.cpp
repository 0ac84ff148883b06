#include "engine/ui/SkeletonGraphic.h"

#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonDrawing.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "engine/time/Time.h"

namespace Engine {

REGISTER_COMPONENT(SkeletonGraphic, "Engine.SkeletonGraphic");

SkeletonGraphic::SkeletonGraphic() { raycastTarget = false; }
SkeletonGraphic::~SkeletonGraphic() = default;

SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Graphic(other),
      figure(other.figure),
      animation(other.animation),
      skin(other.skin),
      loop(other.loop),
      timeScale(other.timeScale),
      scale(other.scale),
      unscaledTime(other.unscaledTime) {}

void SkeletonGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Required(FIELD(figure));
    fields.Optional(FIELD(animation));
    fields.Optional(FIELD(skin));
    fields.Optional(FIELD(loop));
    fields.Optional(FIELD(timeScale));
    fields.Optional(FIELD(scale));
    fields.Optional(FIELD(unscaledTime));
}

bool SkeletonGraphic::Build() {
    if (skeleton) return true;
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
    Advance(0);
    return true;
}

Engine::AnimationState& SkeletonGraphic::AnimationState() {
    if (!Build()) throw std::runtime_error(DebugName() + " has no figure to play");
    return *state;
}

Skeleton& SkeletonGraphic::GetSkeleton() {
    if (!Build()) throw std::runtime_error(DebugName() + " has no figure to pose");
    return *skeleton;
}

void SkeletonGraphic::Advance(float seconds) {
    if (!Build()) return;
    state->Update(seconds);
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
}

void SkeletonGraphic::OnCreate() { Build(); }

void SkeletonGraphic::OnUpdate() {
    if (skeleton) Advance((unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * timeScale);
}

void SkeletonGraphic::Populate(UiMesh&, const RectArea&) {}

void SkeletonGraphic::DrawInto(DrawList& list, const glm::mat4& toCanvas, float alpha,
                               float pixelsPerUnit) const {
    if (!skeleton) return;
    // A figure's units are world units, a hundred art units each; on a canvas an art unit is a canvas unit.
    SkeletonDrawSettings s;
    s.transform = glm::scale(toCanvas, glm::vec3(100 * scale, 100 * scale, 1));
    Color tint = DrawColor();
    s.tint = tint.WithAlpha(tint.a * alpha);
    s.pixelsPerUnit = pixelsPerUnit;
    s.material = material.Get();
    DrawSkeleton(*skeleton, list, s);
}

}  // namespace Engine

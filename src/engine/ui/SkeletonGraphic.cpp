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
#include "engine/ui/CanvasSystem.h"

namespace Engine {

REGISTER_COMPONENT(SkeletonGraphic, "Engine.SkeletonGraphic");

SkeletonGraphic::SkeletonGraphic() { raycastTarget = false; }
SkeletonGraphic::~SkeletonGraphic() = default;

SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Graphic(other), SkeletonPlayer(other), scale(other.scale), unscaledTime(other.unscaledTime) {}

void SkeletonGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeFigure(fields);
    fields.Optional(FIELD(scale));
    fields.Optional(FIELD(unscaledTime));
}

void SkeletonGraphic::OnCreate() { Build(); }

// Its pieces change as it plays, so its art is asked for at every layout pass, not only when laid out.
void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    if (RectTransform::Of(object())) CanvasSystem::Get().AddAnimated(*this);
}

void SkeletonGraphic::OnDisable() {
    Graphic::OnDisable();
    if (CanvasSystem* system = CanvasSystem::GetOrNull()) system->RemoveAnimated(*this);
}

void SkeletonGraphic::OnUpdate() {
    if (Posed()) Advance((unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * timeScale);
}

void SkeletonGraphic::Populate(UiMesh&, const RectArea&) {}

void SkeletonGraphic::RequestArt(float pixelsPerUnit) const {
    if (!Posed()) return;
    // At the element's own scale: the canvas's placement of it does not change the density asked for.
    SkeletonDrawSettings s;
    s.transform = glm::scale(glm::mat4(1), glm::vec3(100 * scale, 100 * scale, 1));
    s.pixelsPerUnit = pixelsPerUnit;
    RequestSkeletonArt(*Posed(), s);
}

void SkeletonGraphic::DrawInto(DrawList& list, const glm::mat4& toCanvas, float alpha,
                               float pixelsPerUnit) const {
    if (!Posed()) return;
    // A figure's units are world units, a hundred art units each; on a canvas an art unit is a canvas unit.
    SkeletonDrawSettings s;
    s.transform = glm::scale(toCanvas, glm::vec3(100 * scale, 100 * scale, 1));
    Color tint = DrawColor();
    s.tint = tint.WithAlpha(tint.a * alpha);
    s.pixelsPerUnit = pixelsPerUnit;
    s.material = material.Get();
    DrawSkeleton(*Posed(), list, s);
}

}  // namespace Engine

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

void SkeletonAnimation::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeFigure(fields);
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
    if (!Posed()) return;
    SkeletonDrawSettings s;
    s.transform = object().LocalToWorld();
    s.key = Key();
    s.pixelsPerUnit =
        camera.PixelsPerUnitAt(std::max(camera.DistanceTo(object().Position()), camera.nearClip));
    s.material = material.Get();
    s.properties = &properties;
    DrawSkeleton(*Posed(), list, s);
}

std::pair<glm::vec3, glm::vec3> SkeletonAnimation::Bounds() const {
    const glm::mat4& m = object().LocalToWorld();
    glm::vec2 lo, hi;
    if (!Posed() || !SkeletonBounds(*Posed(), lo, hi)) {
        glm::vec3 p = object().Position();
        return {p, p};
    }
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

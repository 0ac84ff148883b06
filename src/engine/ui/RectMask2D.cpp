/*
 * Turns an element's rectangle into clip bounds in its canvas, and keeps the mask registered with
 * its RectTransform while enabled.
 */
#include "engine/ui/RectMask2D.h"

namespace Engine {

REGISTER_COMPONENT(RectMask2D, "Engine.RectMask2D");

RectArea RectMask2D::ClipRect(const Affine2& toCanvas, const RectArea& rect) {
    glm::vec2 lo = rect.min, hi = rect.Max();
    glm::vec2 corners[4] = {toCanvas(lo), toCanvas({hi.x, lo.y}), toCanvas(hi), toCanvas({lo.x, hi.y})};
    glm::vec2 a = corners[0], b = corners[0];
    for (auto& c : corners) {
        a = glm::min(a, c);
        b = glm::max(b, c);
    }
    return RectArea::FromMinMax(a, b);
}

void RectMask2D::OnEnable() {
    if (auto* rt = RectTransform::Of(object())) rt->siblings.mask = this;
}

void RectMask2D::OnDisable() {
    // The slot is cleared only while it still names this mask, so another one registered since
    // stays.
    if (auto* rt = RectTransform::Of(object()); rt && rt->siblings.mask == this) rt->siblings.mask = nullptr;
}

}  // namespace Engine

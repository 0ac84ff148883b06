/*
 * Sizes an element to its content by writing sizeDelta one axis at a time, and asks for a new
 * layout when its settings change.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(ContentSizeFitter, "Engine.ContentSizeFitter");

void ContentSizeFitter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(horizontalFit));
    fields.Optional(FIELD(verticalFit));
}

// The layout pass calls this for axis 0 before axis 1, as a height may depend on the fitted width.
void ContentSizeFitter::Fit(int axis, glm::vec2 parentSize) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    auto* rt = RectTransform::Of(object());
    AxisSizes s = AxisSizes::Of(*rt, axis);
    float size = mode == FitMode::MinSize ? s.min : s.preferred;
    // sizeDelta is what is added to the anchors' span. In a parent 400 wide, anchors 0.25 to 0.75
    // span 200, so a size of 300 needs 100.
    rt->Assign(rt->sizeDelta, axis, size - (rt->anchorMax[axis] - rt->anchorMin[axis]) * parentSize[axis]);
}

void ContentSizeFitter::FieldsChanged() {
    if (auto* rt = RectTransform::Of(object())) rt->MarkLayout();
}

void ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical) {
    // Setting the same modes again costs no layout.
    if (horizontal == horizontalFit && vertical == verticalFit) return;
    horizontalFit = horizontal;
    verticalFit = vertical;
    FieldsChanged();
}

void ContentSizeFitter::OnEnable() {
    if (auto* rt = RectTransform::Of(object())) {
        rt->siblings.fitter = this;
        rt->MarkLayout();
    }
}

void ContentSizeFitter::OnDisable() {
    if (auto* rt = RectTransform::Of(object()); rt && rt->siblings.fitter == this) {
        rt->siblings.fitter = nullptr;
        rt->MarkLayout();
    }
}

}  // namespace Engine

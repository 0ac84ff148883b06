/*
 * Keeps a value in its range and moves the fill and handle by setting their anchors to fractions
 * of their parents. Pointer input runs through FollowPointer, SetNormalizedValue and SetValue,
 * which cleans the value, redraws and then tells listeners. UpdateVisuals records the value and
 * direction it drew, and OnUpdate compares against that record to catch fields written directly.
 * Those direct writes, and the clean-up on enabling, raise no event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(Slider, "Engine.Slider");

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional(FIELD(minValue));
    fields.Optional(FIELD(maxValue));
    fields.Optional(FIELD(value));
    fields.Optional(FIELD(wholeNumbers));
    fields.Optional(FIELD(direction));
    fields.Optional(FIELD(fillRect));
    fields.Optional(FIELD(handleRect));
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clean(float v) const {
    // The ends are sorted because minValue may lie above maxValue, and std::clamp needs its low
    // bound first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Rounding can step outside the range again: with 0 to 2.6, the value 2.6 rounds to 3 and is
    // brought back to 2.6.
    return std::clamp(v, lo, hi);
}

void Slider::SetValue(float v, bool notify) {
    v = Clean(v);
    // Compared after cleaning, so dragging on past an end raises no further events.
    if (v == value) return;
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
    // Equal ends would divide by zero. Swapped ends work: from 10 to 0, the value 7.5 gives -2.5 /
    // -10 = 0.25.
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t, bool notify) {
    SetValue(minValue + (maxValue - minValue) * t, notify);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value = Clean(value);
    UpdateVisuals();
}

void Slider::OnUpdate() {
    Selectable::OnUpdate();
    if (value != shownValue || direction != shownDirection) {  // written directly
        value = Clean(value);
        UpdateVisuals();
    }
}

void Slider::UpdateVisuals() {
    shownValue = value;
    shownDirection = direction;
    int axis = Axis();
    float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // The fill spans its parent fully on the other axis. At t = 0.25 it covers 0 to 0.25, or
        // 0.75 to 1 when reversed, where the handle's two anchors both sit at 0.75.
        glm::vec2 lo(0), hi(1);
        if (Reversed())
            lo[axis] = 1 - t;
        else
            hi[axis] = t;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 lo(0), hi(1);
        lo[axis] = hi[axis] = Reversed() ? 1 - t : t;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::FollowPointer(glm::vec2 screen) {
    // The value follows the pointer across the area the handle (or the fill) moves in.
    RectTransform* area = nullptr;
    // The handle's anchors are fractions of its parent, so the pointer has to be measured in that
    // same rectangle for the handle to land under it.
    if (RectTransform* h = handleRect.Get()) area = h->ParentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->ParentRect();
    if (!area) area = RectTransform::Of(object());
    if (!area) return;
    int axis = Axis();
    RectArea r = area->Rect();
    if (r.size[axis] <= 0) return;
    // In an area 200 wide starting at -100, a pointer at 50 gives (50 + 100) / 200 = 0.75, and
    // 0.25 when reversed.
    glm::vec2 p = area->ScreenToLocal(screen) - grabOffset;
    float t = std::clamp((p[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    // Cleared first, so that a press off the handle does not inherit the grip of an earlier one.
    grabOffset = glm::vec2(0);
    RectTransform* handle = handleRect.Get();
    if (handle && handle->object().ActiveInHierarchy()) {
        glm::vec2 onHandle = handle->ScreenToLocal(e.position);
        if (handle->Rect().Contains(onHandle)) {
            // Taken by the handle: keep the grip's offset from the handle's centre.
            if (RectTransform* area = handle->ParentRect())
                grabOffset = area->ScreenToLocal(e.position) -
                             glm::vec2(area->object().InverseTransformPoint(
                                 handle->object().TransformPoint({handle->Rect().Center(), 0})));
            // Returning here leaves the value alone; it changes once a drag moves the pointer.
            return;
        }
    }
    FollowPointer(e.position);
}

void Slider::OnInitializePotentialDrag(const PointerEvent&) {}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) FollowPointer(e.position);
}

}  // namespace Engine

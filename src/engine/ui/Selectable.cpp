/*
 * Turns pointer callbacks into a state and eases a tint and a scale towards that state's look. The
 * callbacks just set hovered and pressed; State() works out the rest when asked, so a group that
 * blocks input shows without any event. OnUpdate compares State() with the state last shown and
 * restarts the fade when they differ. Look() then writes the result to the target graphic and the
 * rectangle.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Selectable::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(interactable));
    fields.Optional(FIELD(targetGraphic));
    fields.Optional(FIELD(normalColor));
    fields.Optional(FIELD(highlightedColor));
    fields.Optional(FIELD(pressedColor));
    fields.Optional(FIELD(disabledColor));
    fields.Optional(FIELD(fadeDuration));
    fields.Optional(FIELD(pressedScale));
    fields.Computed("IsInteractable", [this] { return IsInteractable(); });
    fields.Computed("IsPressed", [this] { return pressed; });
}

bool Selectable::IsInteractable() const { return interactable && GroupRules::For(object()).interactable; }

SelectableState Selectable::State() const {
    // The order is the priority: losing interactability during a press shows Disabled at once,
    // though pressed stays set until the release.
    if (!IsInteractable()) return SelectableState::Disabled;
    if (pressed) return SelectableState::Pressed;
    if (hovered) return SelectableState::Highlighted;
    return SelectableState::Normal;
}

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

// Recorded even while input is blocked, so an element enabled under a resting pointer goes
// straight to Highlighted.
void Selectable::OnPointerEnter(const PointerEvent&) { hovered = true; }
void Selectable::OnPointerExit(const PointerEvent&) { hovered = false; }

void Selectable::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) pressed = true;
}

void Selectable::OnPointerUp(const PointerEvent&) { pressed = false; }

void Selectable::OnEnable() {
    hovered = pressed = false;
    SnapLook();
}

void Selectable::OnDisable() {
    hovered = pressed = false;
    // Hands the graphic and rectangle back neutral; otherwise they would keep the last tint and
    // dip while this component is off.
    if (Graphic* g = Target()) g->tint = Color::White();
    if (auto* rt = RectTransform::Of(object())) rt->visualScale = glm::vec2(1);
}

void Selectable::SnapLook() {
    shown = State();
    fade = 1;
    Look(1);
}

void Selectable::OnUpdate() {
    SelectableState now = State();
    if (now != shown) {
        shown = now;
        // Starts from the look now on screen, so a change in mid-fade does not jump: released at
        // scale 0.97 on the way to 0.94, it grows back from 0.97.
        fromTint = tint;
        fromScale = scale;
        fade = 0;
    }
    if (fade >= 1) return;
    // With fadeDuration 0.1 a frame of 0.02 s adds 0.2, so five frames finish the fade. A duration
    // of zero or less skips the division and lands at once.
    fade = fadeDuration > 0 ? std::min(1.0f, fade + Time::UnscaledDelta() / fadeDuration) : 1.0f;
    Look(fade);
}

void Selectable::Look(float t) {
    Color target = normalColor;
    float targetScale = 1;
    switch (shown) {
        case SelectableState::Normal:
            break;
        case SelectableState::Highlighted:
            target = highlightedColor;
            break;
        case SelectableState::Pressed:
            target = pressedColor;
            targetScale = pressedScale;
            break;
        case SelectableState::Disabled:
            target = disabledColor;
            break;
    }
    tint = t >= 1 ? target : Color::Lerp(fromTint, target, t);
    scale = t >= 1 ? targetScale : fromScale + (targetScale - fromScale) * t;
    if (Graphic* g = Target()) g->tint = tint;
    if (auto* rt = RectTransform::Of(object())) rt->visualScale = glm::vec2(scale);
}

}  // namespace Engine

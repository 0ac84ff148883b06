#pragma once
// What buttons, toggles, sliders and text fields share: whether they take input (their own flag and the
// groups above), and how they show their state. The target graphic is tinted by the state's colour and
// the element dips to pressedScale while pressed, both eased over fadeDuration seconds of real time, so
// they answer while the game is paused.

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class Graphic;

enum class SelectableState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component, public PointerHoverHandler, public PointerPressHandler {
public:
    bool interactable = true;
    /// Tinted by the state; the graphic on the same object when not given.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor = {0.96f, 0.96f, 0.96f, 1};
    Color pressedColor = {0.78f, 0.78f, 0.78f, 1};
    Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
    /// Seconds (real time) to ease from one state's look to the next.
    float fadeDuration = 0.1f;
    /// The element's drawing scale while pressed.
    float pressedScale = 0.94f;

    void Describe(Fields& fields) override;

    /// Its own flag and every group above allow input.
    bool IsInteractable() const;
    SelectableState State() const;
    bool IsPressed() const { return pressed; }
    bool IsHovered() const { return hovered; }

    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    /// Brings the look to the state at once (no easing).
    void SnapLook();

private:
    Graphic* Target() const;
    void Look(float t);

    bool hovered = false;
    bool pressed = false;
    SelectableState shown = SelectableState::Normal;
    Color fromTint = Color::White(), tint = Color::White();
    float fromScale = 1, scale = 1;
    float fade = 1;  // 0..1 from the last state's look to this one's
};

}  // namespace Engine

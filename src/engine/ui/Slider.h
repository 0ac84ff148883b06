#pragma once
// A value between minValue and maxValue that the player drags. The fill stretches from the start edge to
// the value; the handle sits at it. A press off the handle jumps the value there.
//
//     Slider: {minValue: 0, maxValue: 1, value: 0.5, fillRect: Fill Area/Fill, handleRect: Handle
//     Area/Handle}

#include "engine/assets/Fields.h"
#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
REFLECT_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    /// Only whole values.
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    void Describe(Fields& fields) override;
    float Value() const { return value; }
    /// Clamps (and rounds, with wholeNumbers); tells onValueChanged when it changed and `notify`.
    void SetValue(float v, bool notify = true);
    float NormalizedValue() const;
    void SetNormalizedValue(float t, bool notify = true);

    void OnPointerDown(const PointerEvent& e) override;
    void OnInitializePotentialDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    int Axis() const;
    bool Reversed() const;
    float Clean(float v) const;
    void UpdateVisuals();
    void FollowPointer(glm::vec2 screen);
    glm::vec2 grabOffset{0};  // where on the handle it was taken, so that it does not jump
    float shownValue = -1e30f;
    SliderDirection shownDirection = SliderDirection::LeftToRight;
};

}  // namespace Engine

#pragma once
// A scroll view: its content moves inside a viewport when dragged or wheeled, coasts on when let go, and
// at the ends either springs back (Elastic), stops dead (Clamped) or goes on (Unrestricted). Put a
// RectMask2D on the viewport to clip the content to it. Motion runs on real time.
//
//     ScrollRect: {content: Viewport/Content, viewport: Viewport, horizontal: false, movementType: Clamped}

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };
REFLECT_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped)

class ScrollRect : public Component, public DragHandler, public ScrollHandler {
public:
    Ref<RectTransform> content;
    /// The window onto the content; the scroll view's own rectangle when not given.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    /// Seconds an elastic overshoot takes to spring back (about).
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed that coasting keeps after one second.
    float decelerationRate = 0.135f;
    /// Canvas units per wheel notch.
    float scrollSensitivity = 40;
    /// Tells the normalised position whenever the content moved.
    Event<glm::vec2> onValueChanged;

    void Describe(Fields& fields) override;

    /// 0 shows the content's left (bottom) end, 1 its right (top) end.
    glm::vec2 NormalizedPosition();
    void SetVerticalNormalizedPosition(float y) { SetAlong(1, y); }
    glm::vec2 Velocity() const { return velocity; }

    void OnInitializePotentialDrag(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;

private:
    void OnLateUpdate() override;
    RectTransform* View() const;
    /// The content's and the view's bounds in the view's space.
    void Bounds(RectArea& contentBounds, RectArea& viewBounds) const;
    /// How far the content would have to move, after moving by `delta`, to be back inside.
    glm::vec2 Offset(glm::vec2 delta) const;
    void MoveContent(glm::vec2 anchored);
    void SetAlong(int axis, float value);

    glm::vec2 velocity{0};
    glm::vec2 pointerStart{0}, contentStart{0}, previous{0};
    bool dragging = false;
    bool hasPrevious = false;
};

}  // namespace Engine

/*
 * Scrolls a content element within a view by changing its anchoredPosition. Drag and wheel events
 * move it directly, and OnLateUpdate does the coasting and the elastic return between them. Offset
 * is the common test of the limits: it gives the correction that would bring a proposed move back
 * to the edge. `velocity` is measured in OnLateUpdate during a drag and spent there after it.
 * Distances measured in the view's space are added straight to anchored positions, so the view and
 * the content's parent need matching scale and rotation.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/tween/SmoothDamp.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace Engine {

REGISTER_COMPONENT(ScrollRect, "Engine.ScrollRect");

namespace {

// How far an elastic view lets content be pulled past its end: less and less as it goes.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize as its limit and keeps the sign of `over`. In a view of 300, a pull of
    // 100 gives (1 - 1 / 1.183) * 300, about 46.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(content));
    fields.Optional(FIELD(viewport));
    fields.Optional(FIELD(horizontal));
    fields.Optional(FIELD(vertical));
    fields.Optional(FIELD(movementType));
    fields.Optional(FIELD(elasticity));
    fields.Optional(FIELD(inertia));
    fields.Optional(FIELD(decelerationRate));
    fields.Optional(FIELD(scrollSensitivity));
    fields.State(FIELD(velocity));
    fields.Computed("NormalizedPosition", [this] { return NormalizedPosition(); });
}

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(object());
}

void ScrollRect::Bounds(RectArea& contentBounds, RectArea& viewBounds) const {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    viewBounds = view ? view->Rect() : RectArea{};
    // With either one missing both bounds are equal, so Offset finds nothing to correct.
    if (!c || !view) {
        contentBounds = viewBounds;
        return;
    }
    glm::vec3 corners[4];
    c->WorldCorners(corners);
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& w : corners) {
        glm::vec2 p = glm::vec2(view->object().InverseTransformPoint(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view keeps to its pivot's side.
    glm::vec2 size = hi - lo, excess = viewBounds.size - size;
    // Widens the bounds to the view's size, so small content counts as filling it. Content 100
    // tall in a view of 300 with pivot y 1 gains 200 below and none above, which holds it at the
    // top.
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0) {
            lo[axis] -= excess[axis] * c->Pivot()[axis];
            hi[axis] += excess[axis] * (1 - c->Pivot()[axis]);
        }
    contentBounds = RectArea::FromMinMax(lo, hi);
}

glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (movementType == ScrollMovement::Unrestricted) return offset;
    RectArea cb, vb;
    Bounds(cb, vb);
    glm::vec2 lo = cb.min + delta, hi = cb.Max() + delta;
    bool allowed[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!allowed[axis]) continue;
        // Content spanning -200..300 in a view of 0..300, moved up by 250, would start at 50 and
        // leave a gap below, so the correction is -50. Bounds makes the content at least as large
        // as the view, so there cannot be a gap at both ends.
        if (lo[axis] > vb.min[axis])
            offset[axis] = vb.min[axis] - lo[axis];
        else if (hi[axis] < vb.Max()[axis])
            offset[axis] = vb.Max()[axis] - hi[axis];
    }
    return offset;
}

void ScrollRect::MoveContent(glm::vec2 anchored) {
    RectTransform* c = content.Get();
    if (!c) return;
    // An axis that does not scroll gets its present value back, so callers may pass both.
    if (!horizontal) anchored.x = c->AnchoredPosition().x;
    if (!vertical) anchored.y = c->AnchoredPosition().y;
    if (anchored == c->AnchoredPosition()) return;
    c->SetAnchoredPosition(anchored);
    onValueChanged.Invoke(NormalizedPosition());
}

glm::vec2 ScrollRect::NormalizedPosition() {
    RectArea cb, vb;
    Bounds(cb, vb);
    glm::vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = cb.size[axis] - vb.size[axis];
        // Content that fits has nothing hidden to divide by, so the answer is 0, or 1 when it sits
        // below or left of the view's lower edge. Otherwise, content of 500 in a view of 300
        // starting 50 below it gives 50 / 200 = 0.25; pulled past an end, it falls outside 0..1.
        if (hidden <= 0.001f)
            out[axis] = vb.min[axis] > cb.min[axis] + 0.001f ? 1.0f : 0.0f;
        else
            out[axis] = (vb.min[axis] - cb.min[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetAlong(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    RectArea cb, vb;
    Bounds(cb, vb);
    float hidden = cb.size[axis] - vb.size[axis];
    // NormalizedPosition solved for the content's lower edge: 0.25 with 200 hidden puts it 50
    // below the view's. This does not go through MoveContent, so it also works along an axis
    // closed to scrolling.
    float wantedMin = vb.min[axis] - value * hidden;
    glm::vec2 anchored = c->AnchoredPosition();
    anchored[axis] += wantedMin - cb.min[axis];
    if (anchored == c->AnchoredPosition()) return;
    c->SetAnchoredPosition(anchored);
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(const PointerEvent&) { velocity = glm::vec2(0); }

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    RectTransform* view = View();
    if (!view || !content) return;
    dragging = true;
    // From where the press went down, so that the content keeps under the finger all the way.
    pointerStart = view->ScreenToLocal(e.pressPosition);
    contentStart = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    RectTransform* view = View();
    if (!dragging || !view || !content) return;
    // Worked out afresh from the start of the drag, not summed from frame deltas, so what the
    // limits take away in one event does not build up in the next.
    glm::vec2 position = contentStart + view->ScreenToLocal(e.position) - pointerStart;
    glm::vec2 offset = Offset(position - content->AnchoredPosition());
    position += offset;
    // The content is now back at its edge. Elastic movement gives part of the pull back: an offset
    // of -100 in a view of 300 leaves it about 46 past the end.
    if (movementType == ScrollMovement::Elastic) {
        RectArea cb, vb;
        Bounds(cb, vb);
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], vb.size[axis]);
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging = false; }

void ScrollRect::OnScroll(const PointerEvent& e) {
    if (!content) return;
    // A wheel turned away from the player shows what lies above (or to the left).
    glm::vec2 delta(0);
    // When both axes scroll, the wheel moves only the vertical one.
    if (vertical)
        delta.y = -e.scroll;
    else if (horizontal)
        delta.x = e.scroll;
    glm::vec2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass its end here; OnLateUpdate then brings it back.
    if (movementType == ScrollMovement::Clamped) position += Offset(position - content->AnchoredPosition());
    MoveContent(position);
}

void ScrollRect::OnLateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::UnscaledDelta();
    glm::vec2 offset = Offset(glm::vec2(0));
    if (!dragging && dt > 0 && (offset != glm::vec2(0) || velocity != glm::vec2(0))) {
        glm::vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Past its end, an axis springs back whether or not inertia is on, starting from its
            // present velocity so that a fling runs smoothly into the return.
            if (movementType == ScrollMovement::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                position[axis] =
                    SmoothDamp(c->AnchoredPosition()[axis], c->AnchoredPosition()[axis] + offset[axis], speed,
                               elasticity, dt);
                velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The power makes the slowing independent of frame rate: at a rate of 0.25, two
                // steps of half a second each keep 0.5, the same as one full second.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movementType == ScrollMovement::Clamped) {
            // An axis stopped at its end also loses its velocity, or it would go on pushing
            // against the edge.
            glm::vec2 back = Offset(position - c->AnchoredPosition());
            position += back;
            for (int axis = 0; axis < 2; ++axis)
                if (back[axis] != 0) velocity[axis] = 0;
        }
        MoveContent(position);
    }
    if (dragging && inertia && dt > 0 && hasPrevious) {
        // Blends towards the latest speed to even out jerky input: a frame of 0.02 s takes a fifth
        // of the difference, and one of 0.1 s or longer takes it all.
        glm::vec2 now = (c->AnchoredPosition() - previous) / dt;
        velocity = velocity + (now - velocity) * std::min(1.0f, dt * 10);
    }
    // Kept up to date outside drags too, so that the first frame of a drag is measured against the
    // frame before it.
    previous = c->AnchoredPosition();
    hasPrevious = true;
}

}  // namespace Engine

/*
 * Works out an element's rectangle from its anchors, pivot and parent, and keeps the object's
 * local position in step with the fields. Sizes are computed on demand, by walking up to a root
 * canvas or to the top of the tree. Positions are written by Sync, which compares the object with
 * the record in `applied` to tell a moved object from changed fields. A changed field marks the
 * layout, and that mark climbs through the layout groups above before one element is queued with
 * the CanvasSystem.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <typeinfo>

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {

REGISTER_COMPONENT(RectTransform, "Engine.RectTransform");

bool RectArea::Overlaps(const RectArea& o) const {
    glm::vec2 a = Max(), b = o.Max();
    // Strict comparisons: rectangles that merely share an edge, such as 0..10 and 10..20, do not
    // overlap, though Contains counts the edge as inside.
    return min.x < b.x && o.min.x < a.x && min.y < b.y && o.min.y < a.y;
}

RectArea RectArea::Intersection(const RectArea& o) const {
    glm::vec2 lo = glm::max(min, o.min);
    // Holding the upper corner at or above the lower one gives rectangles that lie apart a zero
    // size instead of a negative one: 0..10 with 20..30 yields 20..20.
    glm::vec2 hi = glm::max(lo, glm::min(Max(), o.Max()));
    return FromMinMax(lo, hi);
}

// Only the placement fields are copied. The sibling pointers belong to the other object's
// components, and its queue flags and placement record describe that object, so here they start
// from their defaults.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin(other.anchorMin),
      anchorMax(other.anchorMax),
      pivot(other.pivot),
      anchoredPosition(other.anchoredPosition),
      sizeDelta(other.sizeDelta) {}

void RectTransform::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(anchorMin));
    fields.Optional(FIELD(anchorMax));
    fields.Optional(FIELD(pivot));
    fields.Optional(FIELD(anchoredPosition));
    fields.Optional(FIELD(sizeDelta));
    fields.Computed("Size", [this] { return Size(); });
    fields.Computed("OffsetMin", [this] { return OffsetMin(); });
    fields.Computed("OffsetMax", [this] { return OffsetMax(); });
}

RectTransform* RectTransform::Of(const Object& object) {
    if (object.rect) return static_cast<RectTransform*>(object.rect);
    // The class is final, so the exact type is enough; and the game is one program, so each type has one
    // type_info object and comparing addresses is enough too (a cast or a name compare is what shows).
    for (auto& c : object.Components()) {
        Component* p = c.get();
        if (&typeid(*p) == &typeid(RectTransform)) {
            object.rect = p;
            return static_cast<RectTransform*>(p);
        }
    }
    return nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    Object* p = object().Parent();
    return p ? Of(*p) : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // The walk does not stop at the first canvas: the last one found is the topmost, so a nested
    // canvas gives way to the one above it.
    for (const RectTransform* r = this; r; r = r->ParentRect())
        if (r->siblings.canvas) found = r->siblings.canvas;
    return found;
}

glm::vec2 RectTransform::ParentSize(glm::vec2& parentPivot) const {
    RectTransform* parent = ParentRect();
    if (!parent) {
        // With no parent rectangle the size is zero, so the anchors contribute nothing and only
        // the element's own offsets count.
        parentPivot = glm::vec2(0.5f);
        return glm::vec2(0);
    }
    parentPivot = parent->pivot;
    return parent->Size();
}

RectArea RectTransform::Rect() const {
    glm::vec2 size;
    if (siblings.canvas && siblings.canvas->IsRoot()) {
        size = siblings.canvas->Size();
    } else if (RectTransform* parent = ParentRect()) {
        // Recurses through the parents' sizes. Anchors 0 and 1 in a parent 300 wide with a
        // sizeDelta of -20 give 280; with a pivot of 0.5 the rectangle then runs from -140 to 140.
        size = SizeIn(parent->Size());
    } else {
        size = sizeDelta;
    }
    return {-pivot * size, size};
}

glm::vec2 RectTransform::AnchorReference(glm::vec2 parentSize, glm::vec2 parentPivot) const {
    glm::vec2 parentMin = -parentPivot * parentSize;
    // The pivot also picks the point between the two anchors. In a parent 200 wide with its pivot
    // at 0.5, anchors 0 and 1 and an own pivot of 0.25 give -100 + 200 * 0.25 = -50.
    return parentMin + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::WorldCorners(glm::vec3 (&out)[4]) const {
    RectArea r = Rect();
    glm::vec2 lo = r.min, hi = r.Max();
    const Object& o = object();
    out[0] = o.TransformPoint({lo.x, lo.y, 0});
    out[1] = o.TransformPoint({hi.x, lo.y, 0});
    out[2] = o.TransformPoint({hi.x, hi.y, 0});
    out[3] = o.TransformPoint({lo.x, hi.y, 0});
}

RectArea RectTransform::ScreenRect() const {
    Canvas* canvas = RootCanvas();
    glm::vec3 corners[4];
    WorldCorners(corners);
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& c : corners) {
        glm::vec2 s = canvas ? canvas->WorldToScreen(c) : glm::vec2(c);
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return RectArea::FromMinMax(lo, hi);
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
    Canvas* canvas = RootCanvas();
    glm::vec3 world = canvas ? canvas->ScreenToWorld(screen) : glm::vec3(screen, 0);
    return glm::vec2(object().InverseTransformPoint(world));
}

void RectTransform::OnCreate() {
    // The fields say where an element goes; where an instance was put when it was made does not count.
    Place();
}

void RectTransform::OnEnable() {
    Of(object());  // so that the object tells this rectangle when it moves
    MarkLayout();
}

void RectTransform::OnDisable() {
    if (CanvasSystem* system = CanvasSystem::GetOrNull()) system->Forget(*this);
    MarkParentGroup();  // which lays out the others without it
}

RectTransform& RectTransform::LayoutRoot() {
    RectTransform* at = this;
    // Climbs while the parent has a layout group and the element takes part in it, since each such
    // group may resize in answer. The first parent without a group ends the climb.
    for (RectTransform* parent = at->ParentRect();
         parent && parent->siblings.layout && LayoutElement::TakesPart(*at); parent = at->ParentRect())
        at = parent;
    return *at;
}

void RectTransform::Queue() {
    // The flag keeps an element from being queued twice, however many of its fields change before
    // the pass.
    if (queued || !IsActiveAndEnabled()) return;
    if (CanvasSystem* system = CanvasSystem::GetOrNull()) system->Queue(*this);
}

void RectTransform::MarkLayout() {
    if (!IsActiveAndEnabled()) return;
    LayoutRoot().Queue();
}

void RectTransform::MarkSizes() {
    if (!IsActiveAndEnabled()) return;
    RectTransform& root = LayoutRoot();
    // Nothing takes in the sizes of an element without a fitter outside a layout group.
    if (&root != this || siblings.fitter) root.Queue();
}

void RectTransform::Assign(glm::vec2& field, int axis, float value) {
    if (SameBits(field[axis], value)) return;
    field[axis] = value;
    MarkLayout();
}

void RectTransform::ObjectMoved() {
    // Where the layout itself put it, or a canvas's own placement: nothing to take in.
    if (applied.valid && glm::vec2(object().LocalPosition()) == applied.written) return;
    if (siblings.canvas && siblings.canvas->IsRoot()) return;
    Queue();
}

void RectTransform::MarkParentGroup() {
    if (RectTransform* parent = ParentRect(); parent && parent->siblings.layout) parent->MarkLayout();
}

void RectTransform::Place() {
    // The object is left where it is when a canvas places it, or when there is no parent rectangle
    // to be anchored in.
    if (siblings.canvas && siblings.canvas->IsRoot()) return;  // the canvas places its own object
    if (!ParentRect()) return;
    glm::vec2 pp;
    glm::vec2 ps = ParentSize(pp);
    applied.valid = false;  // the fields win over wherever the object is
    Sync(ps, pp);
}

void RectTransform::Sync(glm::vec2 parentSize, glm::vec2 parentPivot) {
    Object& o = object();
    glm::vec3 local = o.LocalPosition();
    const Object* parent = o.Parent();
    // A move of the object wins over field changes made since the last placement. If the reference
    // point is 0 and the object, last written at 40, now stands at 55, anchoredPosition becomes
    // 55. Place clears `valid` to skip this branch and let the fields win.
    if (applied.valid && glm::vec2(local) != applied.written)
        anchoredPosition = glm::vec2(local) - AnchorReference(parentSize, parentPivot);
    else if (applied.valid && applied.anchorMin == anchorMin && applied.anchorMax == anchorMax &&
             applied.pivot == pivot && applied.anchoredPosition == anchoredPosition &&
             applied.parentSize == parentSize && applied.parentPivot == parentPivot &&
             applied.parent == parent)
        return;
    glm::vec2 at = AnchorReference(parentSize, parentPivot) + anchoredPosition;
    // Recorded before the object is moved, because ObjectMoved compares the new position with
    // `written` and would otherwise take this placement for an outside move and queue the element.
    applied = {anchorMin, anchorMax, pivot, anchoredPosition, parentSize, parentPivot, at, parent, true};
    if (glm::vec2(local) != at) o.SetLocalPosition({at.x, at.y, local.z});
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    if (!SameBits(p, anchoredPosition)) {
        anchoredPosition = p;
        MarkLayout();
    }
    // Runs even when the value is unchanged, so an object that was moved meanwhile returns to its
    // field's place.
    Place();
}

void RectTransform::SetSizeDelta(glm::vec2 s) {
    if (SameBits(s, sizeDelta)) return;
    sizeDelta = s;
    MarkLayout();
}

// anchoredPosition stays as it is, so with equal anchors the rectangle shifts around a pivot that
// stays put.
void RectTransform::SetPivot(glm::vec2 p) {
    if (SameBits(p, pivot)) return;
    pivot = p;
    MarkLayout();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (!SameBits(min, anchorMin) || !SameBits(max, anchorMax)) {
        anchorMin = min;
        anchorMax = max;
        MarkLayout();
    }
    Place();
}

// Moves the lower-left corner and leaves the upper-right one. With width 100, pivot 0.5 and
// position 0, going from -50 to -30 makes the width 80 and the position 10, so OffsetMax is still
// 50.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    glm::vec2 offset = v - OffsetMin();
    if (offset != glm::vec2(0)) {  // a zero offset leaves the fields as they are
        sizeDelta -= offset;
        anchoredPosition += offset * (glm::vec2(1) - pivot);
        MarkLayout();
    }
    Place();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    glm::vec2 offset = v - OffsetMax();
    if (offset != glm::vec2(0)) {
        sizeDelta += offset;
        anchoredPosition += offset * pivot;
        MarkLayout();
    }
    Place();
}

// The inverse of SizeIn along one axis: a size of 280 in a parent 300 wide with anchors 0 and 1
// stores -20. Without a parent rectangle the size itself is stored.
void RectTransform::SetSizeAlong(int axis, float size) {
    glm::vec2 pp;
    glm::vec2 ps = ParentSize(pp);
    Assign(sizeDelta, axis, size - (anchorMax[axis] - anchorMin[axis]) * ps[axis]);
}

void RectTransform::SetSize(glm::vec2 size) {
    SetSizeAlong(0, size.x);
    SetSizeAlong(1, size.y);
}

// Does nothing for an element that is in no canvas.
void RectTransform::ForceUpdate() {
    if (Canvas* canvas = RootCanvas()) CanvasSystem::Get().UpdateLayout(*canvas);
}

}  // namespace Engine

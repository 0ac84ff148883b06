#pragma once
// An interface element's rectangle, anchored in its parent's. Canvas units are reference pixels of the
// 1920 x 1080 reference, y up. The element's object transform follows: its local position is the pivot's
// place in the parent's rectangle, so the object can be moved, rotated and scaled like any other, and a
// move of the object (a tween, a mover) is taken back into anchoredPosition. Where an element first
// appears is its fields' business: a `position` in its template, or an instance's placement, is not used.
//
// The fields are set through the setters, which tell the layout what has changed: an interface is laid
// out again only where something in it has changed (see CanvasSystem).
//
//     RectTransform: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [40, -40],
//                     sizeDelta: [300, 120]}

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask2D;

/// An axis-aligned rectangle: its lower-left corner and its size.
struct RectArea {
    glm::vec2 min{0};
    glm::vec2 size{0};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool Overlaps(const RectArea& o) const;
    RectArea Intersection(const RectArea& o) const;
    static RectArea FromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo, hi - lo}; }
    /// Everything: what an unclipped element is clipped to.
    static RectArea Infinite() { return {glm::vec2(-1e30f), glm::vec2(2e30f)}; }
    friend bool operator==(const RectArea&, const RectArea&) = default;
};

class RectTransform final : public Component {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other);

    void Describe(Fields& fields) override;
    void FieldsChanged() override { MarkLayout(); }

    /// Where the element's corners hang in the parent's rectangle, 0..1 from its lower left. Equal
    /// anchors give a fixed size; apart, the element stretches with its parent.
    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    /// The point the element is placed, rotated and scaled about, 0..1 of its own rectangle.
    glm::vec2 Pivot() const { return pivot; }
    /// The pivot's offset from the anchors' reference point, in canvas units.
    glm::vec2 AnchoredPosition() const { return anchoredPosition; }
    /// The size beyond the anchors' span: the size itself when both anchors are equal.
    glm::vec2 SizeDelta() const { return sizeDelta; }

    /// The rectangle in the element's own space: its origin is the pivot.
    RectArea Rect() const;
    glm::vec2 Size() const { return Rect().size; }
    /// Corners in world space: lower left, lower right, upper right, upper left.
    void WorldCorners(glm::vec3 (&out)[4]) const;
    /// The corners' bounds in screen pixels from the lower left (for a canvas drawn on the screen).
    RectArea ScreenRect() const;
    /// A screen point in the element's own space (where Rect() lives).
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;

    // Setters that place the object at once (the others, and what depends on them, follow at the next
    // layout pass).
    void SetAnchoredPosition(glm::vec2 p);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetSizeDelta(glm::vec2 s);
    void SetPivot(glm::vec2 p);
    /// The lower-left and upper-right corners' offsets from their anchors.
    glm::vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot); }
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);
    /// Makes the rectangle this size along `axis` (0 x, 1 y) whatever the anchors.
    void SetSizeAlong(int axis, float size);
    void SetSize(glm::vec2 size);

    /// The parent's rectangle, or nullptr at the top of an interface tree.
    RectTransform* ParentRect() const;
    /// The canvas at the top of this element's tree, or nullptr when it is in none.
    Canvas* RootCanvas() const;
    /// Brings this element's tree up to date now: rectangles, layout groups and fitters.
    void ForceUpdate();

    // What a layout pass must do again, said by whatever changed. MarkLayout: the element's rectangle or
    // its children changed, so it is laid out again, and with it whatever depends on its size (the layout
    // group it is in). MarkSizes: what the element asks of a layout changed (its text, its art, its own
    // group's children), so only what depends on that is: its fitter, the group it is in.
    void MarkLayout();
    void MarkSizes();
    /// Its graphic's art changed: asked for at the next pass, at the size it is drawn.
    void MarkArt() { Queue(); }

    // The interface components on the same object, found without a search (each says so when enabled).
    Graphic* GetGraphic() const { return siblings.graphic; }
    CanvasGroup* Group() const { return siblings.group; }
    RectMask2D* Mask() const { return siblings.mask; }
    LayoutGroup* Layout() const { return siblings.layout; }
    LayoutElement* Element() const { return siblings.element; }
    ContentSizeFitter* Fitter() const { return siblings.fitter; }
    Canvas* OwnCanvas() const { return siblings.canvas; }

    /// A drawing-only scale about the pivot (a pressed button's dip); not part of the object's transform.
    glm::vec2 visualScale{1};

    /// The rectangle on this object, found quickly; nullptr when it has none.
    static RectTransform* Of(const Object& object);

    /// The size this element has inside a parent rectangle of `parentSize`.
    glm::vec2 SizeIn(glm::vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + sizeDelta; }
    /// The layout pass's step for one element: places the object in a parent rectangle of that size and
    /// pivot. A move of the object since the last placement is taken into anchoredPosition first.
    void Sync(glm::vec2 parentSize, glm::vec2 parentPivot);

private:
    friend class Object;
    friend class CanvasSystem;
    friend class Canvas;
    friend class CanvasGroup;
    friend class ContentSizeFitter;
    friend class Graphic;
    friend class LayoutElement;
    friend class LayoutGroup;
    friend class RectMask2D;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    glm::vec2 ParentSize(glm::vec2& parentPivot) const;
    glm::vec2 AnchorReference(glm::vec2 parentSize, glm::vec2 parentPivot) const;
    /// Places the object now from the fields, for the parent as it is.
    void Place();
    /// A field's new value along an axis, marking the layout when it changes.
    void Assign(glm::vec2& field, int axis, float value);
    /// This element laid out again at the next pass, and nothing above it.
    void Queue();
    /// The element whose layout takes in this one's size: the top of the run of layout groups above it.
    RectTransform& LayoutRoot();
    // Told by the object: it was moved; the group it is in (if any) must lay out its children again, as
    // it leaves for another parent or changes its place among its siblings.
    void ObjectMoved();
    void MarkParentGroup();

    struct Siblings {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask2D* mask = nullptr;
        LayoutGroup* layout = nullptr;
        LayoutElement* element = nullptr;
        ContentSizeFitter* fitter = nullptr;
        Canvas* canvas = nullptr;
    };
    // Set by those components while they are enabled; a copy starts without.
    Siblings siblings;

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};

    // The layout pass's bookkeeping: waiting in its queue; taken up by the pass under way.
    bool queued = false;
    bool laying = false;

    // What the object was last placed from, to tell a field write or a move of the object from no change.
    struct Applied {
        glm::vec2 anchorMin{0}, anchorMax{0}, pivot{0}, anchoredPosition{0};
        glm::vec2 parentSize{0}, parentPivot{0};
        glm::vec2 written{0};
        const Object* parent = nullptr;
        bool valid = false;
    };
    Applied applied;
};

}  // namespace Engine

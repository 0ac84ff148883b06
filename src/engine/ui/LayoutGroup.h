#pragma once
// The base of the layout groups: they place and size their children inside their own rectangle, an axis
// at a time. A group lays its children out again only when something it depends on has changed: its own
// settings or size, which children take part, or what they ask for.

#include <cstdint>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace Engine {

class RectTransform;

/// Nine places in a rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
REFLECT_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
             LowerCenter, LowerRight)

/// Room kept free inside an edge, in canvas units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    void Describe(Fields& fields) {
        fields.Optional(FIELD(left));
        fields.Optional(FIELD(right));
        fields.Optional(FIELD(top));
        fields.Optional(FIELD(bottom));
    }
    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;
    void FieldsChanged() override { SettingsChanged(); }

    // The settings are set through these, which lay the group out again at the next pass.
    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value);
    /// Where the children sit when they need less room than the group has.
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value);

    /// The group's own sizes along an axis, from its children.
    virtual AxisSizes Sizes(int axis) const = 0;
    /// Places the children along an axis in the group's rectangle of this size, unless nothing that the
    /// placement depends on has changed since the last time.
    void LayOut(int axis, glm::vec2 size);
    /// Lays out again at the next pass even if nothing seems to have changed.
    void SetDirty();

protected:
    /// A setting changed: the group is laid out again, and what depends on its size.
    void SettingsChanged();
    /// Sets a setting, laying the group out again if it changed.
    template <class T>
    void Set(T& setting, const T& value) {
        if (SameBits(setting, value)) return;
        setting = value;
        SettingsChanged();
    }

    virtual void Arrange(int axis, glm::vec2 size) = 0;
    /// Adds to the fingerprint whatever else this kind of group depends on along an axis.
    virtual void Fingerprint(std::uint64_t& hash, int axis) const = 0;

    /// The children that take part, in order (a scratch list, refilled on each call).
    const std::vector<RectTransform*>& LayoutChildren() const;
    /// The offset of content `required` long (without padding) from the start edge, for the alignment.
    float StartOffset(int axis, float required, glm::vec2 size) const;
    /// 0 at the left (bottom in canvas terms: top for the y axis, since layouts run downwards), 1 at the far
    /// side.
    float AlignmentOnAxis(int axis) const;
    /// Anchors the child at the group's upper-left corner and puts it `pos` in from the start edge (left,
    /// or top), `size` long; a negative size keeps the child's own.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void Mix(std::uint64_t& hash, const void* data, std::size_t bytes);
    static void Mix(std::uint64_t& hash, float v) { Mix(hash, &v, sizeof v); }

    void OnEnable() override;
    void OnDisable() override;

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

private:
    std::uint64_t signature[2] = {0, 0};
    mutable std::vector<RectTransform*> scratch;
};

}  // namespace Engine

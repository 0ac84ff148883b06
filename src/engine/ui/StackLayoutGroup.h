#pragma once
// Children in a row (HorizontalLayoutGroup, left to right) or a column (VerticalLayoutGroup, top to
// bottom), `spacing` apart. With childControlWidth/Height the group sizes the children from what they ask
// for (LayoutElement, text, image); otherwise they keep their own size. childForceExpand hands out the
// room left over, to children that ask for none as well.
//
//     VerticalLayoutGroup: {spacing: 12, padding: {top: 20}, childAlignment: UpperCenter,
//                           childControlWidth: true, childForceExpandWidth: true}

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class StackLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    AxisSizes Sizes(int axis) const override;

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Set(spacing, value); }
    bool ControlsChildWidth() const { return childControlWidth; }
    bool ControlsChildHeight() const { return childControlHeight; }
    void SetChildControl(bool width, bool height) {
        Set(childControlWidth, width);
        Set(childControlHeight, height);
    }
    bool ExpandsChildWidth() const { return childForceExpandWidth; }
    bool ExpandsChildHeight() const { return childForceExpandHeight; }
    void SetChildForceExpand(bool width, bool height) {
        Set(childForceExpandWidth, width);
        Set(childForceExpandHeight, height);
    }

protected:
    explicit StackLayoutGroup(bool vertical) : vertical(vertical) {}
    void Arrange(int axis, glm::vec2 size) override;
    void Fingerprint(std::uint64_t& hash, int axis) const override;

private:
    AxisSizes ChildSizes(const RectTransform& child, int axis) const;
    bool vertical;
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
};

class HorizontalLayoutGroup final : public StackLayoutGroup {
public:
    HorizontalLayoutGroup() : StackLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public StackLayoutGroup {
public:
    VerticalLayoutGroup() : StackLayoutGroup(true) {}
};

}  // namespace Engine

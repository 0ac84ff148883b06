/*
 * Measures and places children along one axis at a time, with the same code for rows and columns.
 * Sizes() adds up the children's wishes on the stacking axis and takes the largest on the other.
 * Arrange() starts from those totals and gives each child a cell between its minimum and preferred
 * size, plus a share of any surplus. Both go through ChildSizes, so measuring and placing agree on
 * what a child asks for.
 */
#include "engine/ui/StackLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(HorizontalLayoutGroup, "Engine.HorizontalLayoutGroup");
REGISTER_COMPONENT(VerticalLayoutGroup, "Engine.VerticalLayoutGroup");

void StackLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional(FIELD(spacing));
    fields.Optional(FIELD(childControlWidth));
    fields.Optional(FIELD(childControlHeight));
    fields.Optional(FIELD(childForceExpandWidth));
    fields.Optional(FIELD(childForceExpandHeight));
}

// Whatever is left out of this hash cannot alter it, so a new field that affects the arrangement
// has to be mixed in here too.
void StackLayoutGroup::Fingerprint(std::uint64_t& hash, int) const {
    Mix(hash, spacing);
    bool flags[4] = {childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight};
    Mix(hash, flags, sizeof flags);
}

AxisSizes StackLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    AxisSizes s;
    if (control) {
        s = AxisSizes::Of(child, axis);
    } else {
        s.min = s.preferred = child.SizeDelta()[axis];
    }
    // Raises the share to at least 1: a child asking for 0 takes part, and one asking for 3 keeps
    // its 3.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

AxisSizes StackLayoutGroup::Sizes(int axis) const {
    float pad = padding.Along(axis);
    AxisSizes total{pad, pad, 0};
    // For a column this is true on axis 0, for a row on axis 1.
    bool across = vertical != (axis == 1);  // the axis the children are not stacked along
    const auto& children = LayoutChildren();
    for (RectTransform* child : children) {
        AxisSizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop added a gap after every child, one too many. With padding 20, spacing 10 and three
    // children of 50: 20 + 3 * 60 - 10 = 190. Without children there is no gap to take back.
    if (!across && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void StackLayoutGroup::Arrange(int axis, glm::vec2 size) {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool across = vertical != (axis == 1);
    float inner = size[axis] - padding.Along(axis);
    float alignment = AlignmentOnAxis(axis);
    AxisSizes total = Sizes(axis);
    // LayoutChildren's list is a scratch that Sizes refills: take a copy of the few pointers.
    std::vector<RectTransform*> children = LayoutChildren();

    if (across) {
        for (RectTransform* child : children) {
            AxisSizes s = ChildSizes(*child, axis);
            // With size 300 and padding 20, inner is 280: a child preferring 100 gets 100, or the
            // full 280 if it is flexible.
            float space = std::clamp(inner, s.min, s.flexible > 0 ? size[axis] : s.preferred);
            float start = StartOffset(axis, space, size);
            if (control) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                float inCell = (space - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell, -1);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0;
    // Surplus either shifts the whole block by the alignment, when no child is flexible, or is
    // shared out. At size 400 with 300 preferred, shares of 1 and 3 make perFlexible 25, so those
    // children grow by 25 and 75.
    float surplus = size[axis] - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            pos = StartOffset(axis, total.preferred - padding.Along(axis), size);
        else
            perFlexible = surplus / total.flexible;
    }
    float minToPreferred = 0;
    // When space is short, all cells shrink by the same fraction: totals of 100 and 300 in a size
    // of 200 give 0.5, halfway for each child. Below the total minimum it stays 0 and the row runs
    // over its end. Equal totals would divide by zero.
    if (total.min != total.preferred)
        minToPreferred = std::clamp((size[axis] - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        AxisSizes s = ChildSizes(*child, axis);
        float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            // The cell may differ from the child's own size: a child of 100 in a cell of 180 with
            // alignment 0.5 is set 40 in.
            float inCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + inCell, -1);
        }
        pos += childSize + spacing;
    }
}

}  // namespace Engine

#pragma once
// What an element asks of the layout group it sits in, along one axis at a time (0 x, 1 y): the least
// it can have, what it would like, and how much of any room left over it takes (a weight).

#include <glm/glm.hpp>

namespace Engine {

class RectTransform;

struct AxisSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
    friend bool operator==(const AxisSizes&, const AxisSizes&) = default;

    /// An element's sizes along an axis: from its layout group or its graphic, overridden by its
    /// LayoutElement. An element with none of them asks for nothing.
    static AxisSizes Of(const RectTransform& rect, int axis);
};

}  // namespace Engine

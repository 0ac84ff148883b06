#pragma once
// What an element asks of the layout group it sits in, along one axis at a time (0 x, 1 y): the least
// it can have, what it would like, and how much of any room left over it takes (a weight).

#include <cstring>
#include <type_traits>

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

/// Whether a new value of a field is the one it holds, bit for bit: the layout's fingerprints tell -0 from
/// 0, and a NaN written again is no change. For the setters that mark the layout.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace Engine

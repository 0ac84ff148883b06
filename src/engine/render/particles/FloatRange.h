#pragma once
// A value that is either fixed or drawn afresh each time from a range (both ends included). Content
// writes `2` or `[1, 3]`.

#include <string>
#include <string_view>

namespace Engine {

class DataNode;
class LoadContext;
class RandomSource;

struct FloatRange {
    float min = 0, max = 0;

    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
    bool IsConstant() const { return min == max; }
    /// Draws nothing from `random` when constant.
    float Sample(RandomSource& random) const;
    friend bool operator==(const FloatRange&, const FloatRange&) = default;

    // As a field.
    void Load(const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string ToText() const;
    bool FromText(std::string_view text);
};

}  // namespace Engine

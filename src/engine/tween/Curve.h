#pragma once
// A curve of one value over time, from keys with tangents (cubic Hermite between keys). Content writes
// keys as [time, value] (tangents found to pass smoothly) or [time, value, inTangent, outTangent], or a
// preset name: linear, easeInOut, constant, one, zero.
//
//     fallOffCurve: [[0, 1], [1, 0]]

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DataNode;
class LoadContext;

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    /// Outside the keys: hold the end value, repeat, or mirror back and forth.
    enum class Wrap { Clamp, Loop, PingPong };

    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys, Wrap wrap = Wrap::Clamp);
    static Curve Linear(float t0, float v0, float t1, float v1);
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    static Curve Constant(float value);

    /// 0 for an empty curve.
    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return keys; }
    bool Empty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    Wrap wrap = Wrap::Clamp;

    // As a field.
    void Load(const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string ToText() const;

private:
    void SmoothMissingTangents(const std::vector<bool>& given);
    std::vector<CurveKey> keys;
};

}  // namespace Engine

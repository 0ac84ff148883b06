/*
 * Builds curves from code or content and evaluates them between their keys. Evaluate searches the
 * keys by bisection, so they must be in time order: the constructor sorts them, while Load fills
 * them directly and rejects a key that goes back in time. Load then has SmoothMissingTangents work
 * out the slopes that the content left out.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/DataNode.h"
#include "engine/assets/Fields.h"

namespace Engine {

Curve::Curve(std::vector<CurveKey> k, Wrap w) : wrap(w), keys(std::move(k)) {
    std::sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Both tangents equal the slope of the line, which makes the cubic a straight line. Two keys
    // at the same time get slope 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

Curve Curve::Constant(float value) { return Curve({{0, value, 0, 0}, {1, value, 0, 0}}); }

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys[0].value;
    float start = keys.front().time, end = keys.back().time, span = end - start;
    // A zero span skips wrapping, which would divide by it; the end checks below then answer.
    if (span > 0 && (time < start || time > end)) {
        switch (wrap) {
            case Wrap::Clamp:
                time = std::clamp(time, start, end);
                break;
            case Wrap::Loop:
                // The floor also brings times before the start into range. With keys from 0 to 2,
                // time 5 becomes 1 and time -0.5 becomes 1.5.
                time = start + (time - start) - std::floor((time - start) / span) * span;
                break;
            case Wrap::PingPong: {
                // One full cycle is there and back, twice the span. With keys from 0 to 2, time 3
                // folds back to 4 - 3 = 1.
                float t = std::fmod(std::abs(time - start), 2 * span);
                time = start + (t <= span ? t : 2 * span - t);
                break;
            }
        }
    }
    if (time <= start) return keys.front().value;
    if (time >= end) return keys.back().value;
    // time now lies strictly between the first and last key, so hi is neither begin nor end and hi
    // - 1 exists. Where keys share a time, the search passes all of them and the last one's value
    // holds from there, which makes a jump.
    auto hi = std::upper_bound(keys.begin(), keys.end(), time, [](float t, auto& k) { return t < k.time; });
    const CurveKey& b = *hi;
    const CurveKey& a = *(hi - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // An infinite tangent on either side holds the left key's value until the next key is reached.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // a step
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are slopes per unit of time, so dt scales them to the 0..1 parameter. EaseInOut
    // from (0, 0) to (1, 1) gives 0.15625 at 0.25.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// given runs parallel to keys. An inner key takes the slope between its two neighbours, an end key
// the slope to its only one, and a lone key 0. For [0, 0], [1, 1], [3, 1] the slopes are 1, 1/3
// and 0. The 1e-6 floor prevents division by zero when keys share a time.
void Curve::SmoothMissingTangents(const std::vector<bool>& given) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (given[i]) continue;
        float slope = 0;
        if (keys.size() > 1) {
            if (i == 0)
                slope = (keys[1].value - keys[0].value) / std::max(1e-6f, keys[1].time - keys[0].time);
            else if (i + 1 == keys.size())
                slope =
                    (keys[i].value - keys[i - 1].value) / std::max(1e-6f, keys[i].time - keys[i - 1].time);
            else
                slope = (keys[i + 1].value - keys[i - 1].value) /
                        std::max(1e-6f, keys[i + 1].time - keys[i - 1].time);
        }
        keys[i].inTangent = keys[i].outTangent = slope;
    }
}

void Curve::Load(const DataNode& node, std::string_view field, LoadContext&) {
    keys.clear();
    wrap = Wrap::Clamp;
    // A null node leaves an empty curve, which evaluates to 0.
    if (node.IsNull()) return;
    if (node.IsScalar()) {
        const std::string& s = node.Scalar();
        if (s == "linear")
            *this = Linear(0, 0, 1, 1);
        else if (s == "easeInOut")
            *this = EaseInOut(0, 0, 1, 1);
        else if (s == "one")
            *this = Constant(1);
        else if (s == "zero")
            *this = Constant(0);
        else
            node.Fail(field, "expected a list of keys or linear, easeInOut, one, zero");
        return;
    }
    const DataNode* list = &node;
    if (node.IsMap()) {
        const DataNode* k = node.Get("keys");
        // k is dereferenced further down with no other check, so this relies on Fail not
        // returning.
        if (!k) node.Fail(field, "a curve map needs keys");
        if (const DataNode* w = node.Get("wrap")) {
            const std::string& ws = w->AsString(field);
            if (ws == "clamp")
                wrap = Wrap::Clamp;
            else if (ws == "loop")
                wrap = Wrap::Loop;
            else if (ws == "pingPong")
                wrap = Wrap::PingPong;
            else
                w->Fail(field, "wrap is clamp, loop or pingPong");
        }
        list = k;
    }
    if (!list->IsList()) list->Fail(field, "expected a list of keys such as [[0, 0], [1, 1]]");
    std::vector<bool> given;
    for (auto& item : list->Items()) {
        if (!item.IsList() || (item.Items().size() != 2 && item.Items().size() != 4))
            item.Fail(field, "a key is [time, value] or [time, value, inTangent, outTangent]");
        CurveKey k;
        k.time = static_cast<float>(item.Items()[0].AsDouble(field));
        k.value = static_cast<float>(item.Items()[1].AsDouble(field));
        bool has = item.Items().size() == 4;
        if (has) {
            k.inTangent = static_cast<float>(item.Items()[2].AsDouble(field));
            k.outTangent = static_cast<float>(item.Items()[3].AsDouble(field));
        }
        // Equal times pass and make a jump; only a step backwards is refused.
        if (!keys.empty() && k.time < keys.back().time) item.Fail(field, "keys must be in time order");
        keys.push_back(k);
        given.push_back(has);
    }
    SmoothMissingTangents(given);
}

// Writes time and value only; tangents and wrap do not appear. An empty curve gives [].
std::string Curve::ToText() const {
    std::string s = "[";
    for (std::size_t i = 0; i < keys.size(); ++i)
        s += fmt::format("{}[{}, {}]", i ? ", " : "", Detail::NumberText(keys[i].time),
                         Detail::NumberText(keys[i].value));
    return s + "]";
}

}  // namespace Engine

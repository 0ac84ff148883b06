/*
 * Blends colour and alpha over time from two independent key lists, and converts them from content
 * and to text. Evaluate looks up both lists through Sample, which relies on time order: the
 * constructor gets it by sorting, while Load checks it through KeyTime. Either list may be empty,
 * and Evaluate handles that before it calls Sample.
 */
#include "engine/render/particles/Gradient.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/DataNode.h"
#include "engine/assets/Fields.h"

namespace Engine {
namespace {

// Needs at least one key, as front and back are read at once. Times outside the keys hold the
// nearest end's value, so a single key gives a constant.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Get get) {
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // Finds the first key later than t. The end checks above guarantee that it exists and has a
    // key before it. With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25. Where two keys share a
    // time, t at that time takes the later one in the list.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *hi;
    const Key& a = *(hi - 1);
    float span = b.time - a.time;
    float f = span > 0 ? (t - a.time) / span : 1;
    if constexpr (std::is_same_v<Value, Color>)
        return Color::Lerp(get(a), get(b), f);
    else
        return get(a) + (get(b) - get(a)) * f;
}

float KeyTime(const DataNode& item, std::string_view field, float previous) {
    float t = static_cast<float>(item.Items()[0].AsDouble(field));
    if (t < 0 || t > 1) item.Fail(field, "a key's time is between 0 and 1");
    // Equal times pass, which lets content make a hard step with two keys at the same time.
    if (t < previous) item.Fail(field, "keys must be in time order");
    return t;
}

}  // namespace

Gradient::Gradient(std::vector<ColorKey> c, std::vector<AlphaKey> a)
    : colors(std::move(c)), alphas(std::move(a)) {
    std::sort(colors.begin(), colors.end(), [](auto& x, auto& y) { return x.time < y.time; });
    std::sort(alphas.begin(), alphas.end(), [](auto& x, auto& y) { return x.time < y.time; });
}

Color Gradient::Evaluate(float t) const {
    Color c =
        colors.empty() ? Color::White() : Sample<ColorKey, Color>(colors, t, [](auto& k) { return k.color; });
    // Alpha keys replace the alpha blended from the colour keys; the two are not multiplied.
    if (!alphas.empty()) c.a = Sample<AlphaKey, float>(alphas, t, [](auto& k) { return k.alpha; });
    return c;
}

void Gradient::Load(const DataNode& node, std::string_view field, LoadContext& ctx) {
    colors.clear();
    alphas.clear();
    // The lists are already cleared here, so a null value gives the empty gradient, which
    // evaluates to white.
    if (node.IsNull()) return;
    if (node.IsScalar() || node.IsList()) {  // one colour
        Color c;
        c.Load(node, field, ctx);
        // One key at time 0 is enough, since Sample holds it for every later time.
        colors.push_back({0, c});
        return;
    }
    if (!node.IsMap())
        node.Fail(field, "expected a colour or {colors: [[time, colour] ...], alphas: [[time, alpha] ...]}");
    for (auto& [key, value] : node.Entries()) {
        if (key != "colors" && key != "alphas")
            value.Fail(field, fmt::format("\"{}\" is not part of a gradient", key));
        if (!value.IsList()) value.Fail(field, fmt::format("{} is a list of keys", key));
        // Order is checked within one list at a time: colours and alphas both start again from 0.
        float previous = 0;
        for (auto& item : value.Items()) {
            if (!item.IsList() || item.Items().size() != 2)
                item.Fail(field, key == "colors" ? "a colour key is [time, colour]"
                                                 : "an alpha key is [time, alpha]");
            float t = previous = KeyTime(item, field, previous);
            if (key == "colors") {
                Color c;
                c.Load(item.Items()[1], field, ctx);
                colors.push_back({t, c});
            } else {
                alphas.push_back({t, static_cast<float>(item.Items()[1].AsDouble(field))});
            }
        }
    }
}

std::string Gradient::ToText() const {
    // The map form is used even for a single colour; an empty gradient gives {colors: [], alphas:
    // []}.
    std::string s = "{colors: [";
    for (std::size_t i = 0; i < colors.size(); ++i)
        s += fmt::format("{}[{}, \"{}\"]", i ? ", " : "", Detail::NumberText(colors[i].time),
                         colors[i].color.ToText());
    s += "], alphas: [";
    for (std::size_t i = 0; i < alphas.size(); ++i)
        s += fmt::format("{}[{}, {}]", i ? ", " : "", Detail::NumberText(alphas[i].time),
                         Detail::NumberText(alphas[i].alpha));
    return s + "]}";
}

}  // namespace Engine

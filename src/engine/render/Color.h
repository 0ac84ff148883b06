#pragma once
// A colour with straight (not premultiplied) alpha, 0..1 per channel. Content writes "#FF8A3D",
// "#FF8A3D80" or [r, g, b, a].

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace Engine {

class DataNode;
class LoadContext;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// "#RRGGBB" or "#RRGGBBAA"; false on anything else.
    static bool Parse(std::string_view text, Color& out);
    static Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    /// Premultiplied 8-bit RGBA, packed little-endian as the vertex format wants it.
    std::uint32_t ToPremultipliedRGBA8() const;
    friend bool operator==(const Color&, const Color&) = default;

    // As a field.
    void Load(const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string ToText() const;
    bool FromText(std::string_view text) { return Parse(text, *this); }
};

}  // namespace Engine

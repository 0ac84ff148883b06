/*
 * Reads colours from hex text or number lists and writes them as hex text or packed premultiplied
 * bytes. Load hands scalars to Parse and reads lists itself, while both ways out round through
 * Byte.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/DataNode.h"
#include "engine/assets/Fields.h"

namespace Engine {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
std::uint32_t Byte(float v) {
    // Out-of-range values are clamped before rounding: 0.5 gives 128, and 1.5 gives 255.
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
}  // namespace

bool Color::Parse(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float c[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and leave alpha at 1; nine give a fourth for alpha. In
    // "#FF8A3D" the pair 8A is 138, so green is about 0.541. A bad digit returns before out is
    // written.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

std::uint32_t Color::ToPremultipliedRGBA8() const {
    float pa = std::clamp(a, 0.0f, 1.0f);
    // Red sits in the lowest byte. Full red at alpha 0.5 gives 128 for both red and alpha.
    return Byte(r * pa) | (Byte(g * pa) << 8) | (Byte(b * pa) << 16) | (Byte(pa) << 24);
}

void Color::Load(const DataNode& node, std::string_view field, LoadContext&) {
    if (node.IsScalar()) {
        if (!Parse(node.Scalar(), *this)) node.Fail(field, "expected a colour such as \"#FF8A3D\"");
        return;
    }
    if (node.IsList() && (node.Items().size() == 3 || node.Items().size() == 4)) {
        // A list of three leaves alpha at 1. Values are stored unclamped.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < node.Items().size(); ++i)
            c[i] = static_cast<float>(node.Items()[i].AsDouble(field));
        *this = {c[0], c[1], c[2], c[3]};
        return;
    }
    node.Fail(field, "expected a colour such as \"#FF8A3D\" or [r, g, b, a]");
}

std::string Color::ToText() const {
    // Opaque colours drop the alpha pair, which Parse reads back as 1.
    if (a >= 1) return fmt::format("#{:02X}{:02X}{:02X}", Byte(r), Byte(g), Byte(b));
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Byte(r), Byte(g), Byte(b), Byte(a));
}

}  // namespace Engine

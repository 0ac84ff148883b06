#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"

namespace Engine {

REGISTER_COMPONENT(Text, "Engine.Text");

namespace {

// Bytes of the UTF-8 character that starts with `lead`.
std::size_t CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

struct Line {
    std::size_t first = 0, count = 0;  // characters
    float width = 0;
};

// Lays out `text` in `rect` at one size. Until the font layout is at hand, every character is taken as
// half the size wide, which serves wrapping, fitting and caret stops but draws no glyphs.
Text::Shape LayOutAt(const Text& t, std::string_view text, const RectArea& rect, float size, bool wrapLines) {
    Text::Shape shape;
    shape.size = size;
    shape.lineHeight = size * 1.2f * t.lineSpacing;
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
        chars.push_back(text.substr(i, n));
        i += n;
    }
    auto advance = [&](std::string_view c) { return c == "\n" ? 0.0f : size * 0.5f; };

    std::vector<Line> lines(1);
    float width = wrapLines ? rect.size.x : 1e30f;
    std::size_t lastSpace = std::string_view::npos;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        Line& line = lines.back();
        if (chars[i] == "\n") {
            line.count = i + 1 - line.first;
            lines.push_back({i + 1, 0, 0});
            lastSpace = std::string_view::npos;
            continue;
        }
        float a = advance(chars[i]);
        if (line.width + a > width + 0.01f && chars[i] != " " && lastSpace != std::string_view::npos &&
            lastSpace >= line.first) {
            // Break after the last space of the line; the word moves down.
            Line next{lastSpace + 1, 0, 0};
            for (std::size_t k = next.first; k < i; ++k) next.width += advance(chars[k]);
            line.count = lastSpace + 1 - line.first;
            line.width = 0;
            for (std::size_t k = line.first; k < lastSpace; ++k) line.width += advance(chars[k]);
            lines.push_back(next);
            lastSpace = std::string_view::npos;
        }
        if (chars[i] == " ") lastSpace = i;
        lines.back().width += a;
    }
    lines.back().count = chars.size() - lines.back().first;

    float blockHeight = shape.lineHeight * static_cast<float>(lines.size());
    float widest = 0;
    for (auto& l : lines) {
        // A line's trailing spaces take no room.
        float w = l.width;
        for (std::size_t k = l.first + l.count; k > l.first && (chars[k - 1] == " " || chars[k - 1] == "\n");
             --k)
            w -= advance(chars[k - 1]);
        l.width = std::max(0.0f, w);
        widest = std::max(widest, l.width);
    }
    shape.extent = {widest, blockHeight};

    int a = static_cast<int>(t.alignment);
    float alignX = static_cast<float>(a % 3) * 0.5f, alignY = static_cast<float>(a / 3) * 0.5f;
    float top = rect.Max().y - (rect.size.y - blockHeight) * alignY;
    shape.caretStops.resize(chars.size() + 1);
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float x = rect.min.x + (rect.size.x - l.width) * alignX;
        float baseline = top - shape.lineHeight * static_cast<float>(li + 1) + shape.lineHeight * 0.2f;
        for (std::size_t k = l.first; k < l.first + l.count; ++k) {
            shape.caretStops[k] = {x, baseline};
            x += advance(chars[k]);
        }
        if (li + 1 == lines.size()) shape.caretStops[chars.size()] = {x, baseline};
    }
    return shape;
}

Text::Shape ShapeText(const Text& t, const RectArea& rect) {
    if (!t.bestFit) return LayOutAt(t, t.text, rect, t.fontSize, t.wrap);
    float lo = std::min(t.minSize, t.maxSize), hi = std::max(t.minSize, t.maxSize);
    for (float size = std::floor(hi); size > lo; size -= 1) {
        Text::Shape s = LayOutAt(t, t.text, rect, size, t.wrap);
        if (s.extent.x <= rect.size.x + 0.01f && s.extent.y <= rect.size.y + 0.01f) return s;
    }
    return LayOutAt(t, t.text, rect, lo, t.wrap);
}

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional(FIELD(text));
    fields.Optional(FIELD(font));
    fields.Optional(FIELD(fontSize));
    fields.Optional(FIELD(alignment));
    fields.Optional(FIELD(wrap));
    fields.Optional(FIELD(bestFit));
    fields.Optional(FIELD(minSize));
    fields.Optional(FIELD(maxSize));
    fields.Optional(FIELD(outlineWidth));
    fields.Optional(FIELD(outlineColor));
    fields.Optional(FIELD(lineSpacing));
}

const Text::Shape& Text::ShapeFor(const RectArea& rect) const {
    Key key{text,        font,      fontSize, minSize, maxSize, outlineWidth,
            lineSpacing, alignment, wrap,     bestFit, rect};
    if (!hasCache || !(key == cachedKey)) {
        cached = ShapeText(*this, rect);
        cachedKey = std::move(key);
        hasCache = true;
    }
    return cached;
}

float Text::ShownSize(glm::vec2 size) const {
    return ShapeFor({-GetRectTransform().pivot * size, size}).size;
}

glm::vec2 Text::TextExtent(glm::vec2 size) const {
    return ShapeFor({-GetRectTransform().pivot * size, size}).extent;
}

AxisSizes Text::LayoutSizes(int axis) const {
    AxisSizes s;
    if (axis == 0) {
        // Unwrapped, the text's natural width.
        s.preferred = LayOutAt(*this, text, {{0, 0}, {1e30f, 1e30f}}, fontSize, false).extent.x;
    } else {
        // As tall as its lines at the width it has.
        float width = GetRectTransform().Size().x;
        s.preferred = LayOutAt(*this, text, {{0, 0}, {width, 1e30f}}, fontSize, wrap).extent.y;
    }
    return s;
}

void Text::SetCaret(int index, bool shown, Color color) {
    caretIndex = shown ? index : -1;
    caretColor = color;
}

std::pair<glm::vec2, glm::vec2> Text::CaretLine(int index, const RectArea& rect) const {
    const Shape& s = ShapeFor(rect);
    std::size_t i = std::min(static_cast<std::size_t>(std::max(index, 0)), s.caretStops.size() - 1);
    glm::vec2 base = s.caretStops[i] - glm::vec2(0, s.lineHeight * 0.2f);
    return {base, base + glm::vec2(0, s.lineHeight)};
}

void Text::Populate(UiMesh& mesh, const RectArea& rect) {
    const Shape& s = ShapeFor(rect);
    std::uint32_t fill = DrawColor().ToPremultipliedRGBA8();
    std::uint32_t outline = (outlineColor * Color{1, 1, 1, DrawColor().a}).ToPremultipliedRGBA8();
    for (const Glyph& g : s.glyphs) mesh.AddRect(g.texture, g.lo, g.hi, g.uv, g.outline ? outline : fill);
    if (caretIndex >= 0) {
        auto [bottom, top] = CaretLine(caretIndex, rect);
        float half = std::max(1.5f, s.size * 0.04f);
        mesh.AddRect(nullptr, bottom - glm::vec2(half, 0), top + glm::vec2(half, 0), glm::vec4(0, 0, 1, 1),
                     caretColor.ToPremultipliedRGBA8());
    }
}

}  // namespace Engine

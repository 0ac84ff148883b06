/*
 * Lays out a string and turns its glyphs and caret into rectangles in a mesh. Style() gathers the
 * fields into the form the layout caches take. One cache serves drawing, in the element's
 * rectangle, and two serve LayoutSizes, which measures with other boxes and without best fit.
 * Setters that change the text's shape call MarkSizes, while colours are read in Populate and
 * leave the layout alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace Engine {

REGISTER_COMPONENT(Text, "Engine.Text");

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional(FIELD(text));
    fields.Required(FIELD(font));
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

TextStyle Text::Style() const {
    TextStyle s;
    s.font = font;
    s.fontSize = fontSize;
    // Colours are given when drawing, so that a fade does not lay the text out again.
    s.color = Color::White();
    s.outlineColor = Color::Black();
    s.outlineWidth = outlineWidth;
    // Relies on the order of TextAnchor's values, three columns to a row: 5 gives 5 % 3 = 2,
    // Right, and 5 / 3 = 1, Middle.
    int a = static_cast<int>(alignment);
    s.align = a % 3 == 0 ? TextAlign::Left : a % 3 == 1 ? TextAlign::Center : TextAlign::Right;
    s.verticalAlign = a / 3 == 0   ? TextVerticalAlign::Top
                      : a / 3 == 1 ? TextVerticalAlign::Middle
                                   : TextVerticalAlign::Bottom;
    s.lineSpacing = lineSpacing;
    s.wrap = wrap;
    s.overflow = bestFit ? TextOverflow::BestFit : TextOverflow::Overflow;
    s.minSize = minSize;
    s.maxSize = maxSize;
    return s;
}

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    MarkSizes();
}

void Text::SetFont(Ref<FontData> value) {
    if (value == font) return;
    font = value;
    MarkSizes();
}

void Text::SetFontSize(float value) {
    if (SameBits(value, fontSize)) return;
    fontSize = value;
    MarkSizes();
}

void Text::RequestArt(float ppu) const {
    float density = ppu > 0 ? ppu : 1;
    // Without this check every request would mark the sizes as changed, even at an unchanged
    // density.
    if (SameBits(density, pixelsPerUnit)) return;
    pixelsPerUnit = density;
    // Glyphs are measured at the pixel size they are drawn at: what the text asks of a layout may change.
    MarkSizes();
}

const TextLayout& Text::LayoutIn(glm::vec2 size) const {
    // The floor keeps an empty rectangle from passing 0, which LayoutSizes uses to ask for an
    // unbounded layout.
    return drawn.Get(Style(), text, glm::max(size, glm::vec2(1e-3f)), pixelsPerUnit);
}

AxisSizes Text::LayoutSizes(int axis) const {
    AxisSizes s;
    TextStyle style = Style();
    style.overflow = TextOverflow::Overflow;  // what it would like, not what it would shrink to
    // The outline sticks out on both sides, so a width of 5 adds 10 to the measured extent; a
    // negative width counts as none.
    float outline = 2 * std::max(0.0f, outlineWidth);
    if (axis == 0) {
        s.preferred = natural.Get(style, text, {0, 0}, pixelsPerUnit).extent.x + outline;
    } else {
        // As tall as its lines at the width it has.
        float width = wrap ? GetRectTransform().Size().x : 0;
        // The height depends on the width the element has at this moment, so with wrapping the
        // width must be settled before this axis is asked for. Without wrapping the width passed
        // is 0 and lines are not broken to fit.
        s.preferred = atWidth.Get(style, text, {std::max(width, 0.0f), 0}, pixelsPerUnit).extent.y + outline;
    }
    return s;
}

void Text::SetCaret(int index, bool shown, Color color) {
    // Hiding is stored as index -1, which Populate tests for. The caret takes no room in the
    // layout, so no sizes are marked.
    caretIndex = shown ? index : -1;
    caretColor = color;
}

std::pair<glm::vec2, glm::vec2> Text::CaretLine(int index, const RectArea& rect) const {
    const TextLayout& l = LayoutIn(rect.size);
    if (l.carets.empty()) {
        // No font: a caret at the start, the size's height.
        glm::vec2 foot = rect.min + glm::vec2(0, (rect.size.y - fontSize) * 0.5f);
        return {foot, foot + glm::vec2(0, fontSize)};
    }
    // Negative indices are raised to 0 before the cast, since as unsigned numbers they would
    // become huge and pick the last caret. Past the end, the last one is used: with 3 carets,
    // index 7 gives 2.
    std::size_t i = std::min(static_cast<std::size_t>(std::max(index, 0)), l.carets.size() - 1);
    glm::vec2 pen = rect.min + l.carets[i];
    return {pen + glm::vec2(0, l.descender), pen + glm::vec2(0, l.ascender)};
}

void Text::Populate(UiMesh& mesh, const RectArea& rect) {
    const TextLayout& l = LayoutIn(rect.size);
    Color fill = DrawColor();
    std::uint32_t fillColor = fill.ToPremultipliedRGBA8();
    // Scaled by the fill's alpha so that the outline fades along with the glyphs: an outline at 1
    // with a fill at 0.5 is drawn at 0.5.
    std::uint32_t outline = outlineColor.WithAlpha(outlineColor.a * fill.a).ToPremultipliedRGBA8();
    auto add = [&](const std::vector<GlyphQuad>& quads, std::uint32_t color) {
        for (const GlyphQuad& q : quads)
            mesh.AddRect(q.texture, rect.min + q.min, rect.min + q.max, q.uv, color);
    };
    // All outlines go in before the fills, so that one glyph's outline does not cover its
    // neighbour's fill.
    if (outlineWidth > 0 && outlineColor.a > 0) add(l.outlines, outline);
    add(l.fills, fillColor);
    if (caretIndex >= 0) {
        auto [foot, top] = CaretLine(caretIndex, rect);
        // Uses the size the layout chose, which best fit may have changed from fontSize. At 36 the
        // 1.44 is raised to 1.5, a bar 3 units wide; at 100 it is 8 wide.
        float half = std::max(1.5f, l.fontSize * 0.04f);
        mesh.AddRect(nullptr, foot - glm::vec2(half, 0), top + glm::vec2(half, 0), glm::vec4(0, 0, 1, 1),
                     caretColor.ToPremultipliedRGBA8());
    }
}

}  // namespace Engine

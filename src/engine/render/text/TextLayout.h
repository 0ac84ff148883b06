#pragma once
// Text laid out in a box: lines broken at spaces, kerned, aligned, cut or shrunk to fit, and turned into
// glyph quads in local units. World text (TextRenderer) and the interface's text draw through this.
//
//     TextLayout layout = Layout(style, "Köttbullar", {400, 120}, pixelsPerUnit);
//     EmitQuads(layout, list, key, toCanvas);
//
// Local units are whatever the caller draws in: world units, or reference pixels for interfaces. The
// box spans (0, 0) to `box` with y up. A box side of 0 is unbounded: the text neither wraps nor is cut
// on that axis, and alignment is about 0 there (centred text is centred on 0).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Fields.h"
#include "engine/render/Color.h"
#include "engine/render/text/FontData.h"
#include "engine/scene/Ref.h"

namespace Engine {

class DrawList;
class Material;
class MaterialProperties;
class Texture;
struct SortKey;

enum class TextAlign { Left, Center, Right };
REFLECT_ENUM(TextAlign, Left, Center, Right)
enum class TextVerticalAlign { Top, Middle, Bottom };
REFLECT_ENUM(TextVerticalAlign, Top, Middle, Bottom)
/// What happens to text that does not fit its box: drawn past it, cut (whole lines, and an ellipsis),
/// or drawn at the largest size between minSize and maxSize at which it fits ("best fit"; cut at minSize
/// if even that is too big, so it never leaves the box).
enum class TextOverflow { Overflow, Truncate, BestFit };
REFLECT_ENUM(TextOverflow, Overflow, Truncate, BestFit)

struct TextStyle {
    Ref<FontData> font;
    float fontSize = 1;  // local units to the em
    Color color = Color::White();
    float outlineWidth = 0;  // local units, round the outside of each glyph
    Color outlineColor = Color::Hex(0x1B2A49);
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    float lineSpacing = 1;  // times the font's own line height
    bool wrap = true;       // break lines to the box's width
    TextOverflow overflow = TextOverflow::Overflow;
    float minSize = 0;  // best fit; 0: a quarter of the largest size
    float maxSize = 0;  // best fit; 0: fontSize

    /// Lists these as fields of the caller (font, fontSize, color, outlineWidth ...), so a component that
    /// holds a style reads flat in content.
    void Describe(Fields& fields);
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct GlyphQuad {
    glm::vec2 min{0}, max{0};  // local units
    glm::vec4 uv{0};           // min u, min v, max u, max v (v from the page's top row)
    const Texture* texture = nullptr;
};

struct TextLine {
    std::size_t begin = 0, end = 0;  // bytes of the text drawn on this line (an ellipsis is not counted)
    float left = 0;                  // where the line's pen starts, local units
    float width = 0;                 // by advances, trailing spaces left out
    float baseline = 0;
};

struct TextLayout {
    std::vector<GlyphQuad> outlines;  // drawn first, under
    std::vector<GlyphQuad> fills;
    std::vector<TextLine> lines;
    Color color, outlineColor;
    /// The inked area, outlines included (min equals max when nothing is drawn).
    glm::vec2 min{0}, max{0};
    /// The widest line by advances and the lines' height from the first one's top to the last one's
    /// bottom: the room the text asks for (outlines not included).
    glm::vec2 extent{0};
    /// For a caret: the pen point on the baseline before each code point of the text, and one after the
    /// last. Characters that were cut away stand where the text they belonged to ends.
    std::vector<glm::vec2> carets;
    /// Local units at the size used: baseline to baseline, and the font's reach above and below it.
    float lineHeight = 0, ascender = 0, descender = 0;
    float fontSize = 0;      // the size used, after best fit
    int rasterPixels = 0;    // the pixel size its glyphs were rasterised at
    bool fits = true;        // every glyph lies inside the box
    bool truncated = false;  // some of the text was cut
};

/// Lays `text` (UTF-8) out in `box`. `pixelsPerUnit` is how many screen pixels a local unit covers, so
/// that glyphs are rasterised for the size they appear at (rounded up to a step of a few pixels).
TextLayout Layout(const TextStyle& style, std::string_view text, glm::vec2 box, float pixelsPerUnit = 1);
/// The same into an existing layout, reusing its memory.
void Layout(const TextStyle& style, std::string_view text, glm::vec2 box, float pixelsPerUnit,
            TextLayout& out);

/// Adds a layout's triangles: outlines, then fills, each through `toTarget` (local units to the list's
/// space) and tinted by `tint` (an interface group's opacity, say).
void EmitQuads(const TextLayout& layout, DrawList& list, const SortKey& key, const glm::mat4& toTarget,
               Color tint = Color::White(), const Material* material = nullptr,
               const MaterialProperties* properties = nullptr);

/// The pixel size glyphs of `pixels` pixels to the em are rasterised at.
int RasterPixels(float pixels);

/// One component's layout, made again only when its text, style, box or pixel size has changed.
class TextLayoutCache {
public:
    const TextLayout& Get(const TextStyle& style, std::string_view text, glm::vec2 box, float pixelsPerUnit);
    /// How many times it has laid out.
    std::uint64_t Builds() const { return builds; }

private:
    TextStyle style;
    std::string text;
    glm::vec2 box{0};
    TextLayout layout;
    bool valid = false;
    std::uint64_t builds = 0;
};

}  // namespace Engine

#pragma once
// One font file, open for layout and for rasterising. Layout works in ems (a font size of 1) from the
// unhinted outlines, so a text breaks into the same lines at every pixel size; only the glyph images
// depend on the size they are drawn at.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

struct GlyphMetrics {
    unsigned index = 0;  // the font's own glyph number; 0 is its box for a missing character
    float advance = 0;   // ems
    /// The inked area from the pen on the baseline (min x, min y, max x, max y), ems; zero for blanks.
    glm::vec4 ink{0};
};

/// A glyph's coverage image.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;               // pixels from the pen to the image's left and top edges, y up
    std::vector<std::uint8_t> coverage;  // rows from the top, one byte a pixel
};

class FontFace {
public:
    /// nullptr with `error` set when the file is missing or not a font.
    static std::unique_ptr<FontFace> Open(const std::string& path, std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Path() const;
    /// Vertical metrics in ems: above the baseline, below it (negative), and baseline to baseline.
    float Ascender() const;
    float Descender() const;
    float LineHeight() const;

    /// Cached per code point; a character the font lacks gets glyph 0.
    const GlyphMetrics& Metrics(char32_t codePoint);
    bool Has(char32_t codePoint) const;
    /// The kerning between two glyphs, ems (negative pulls them together).
    float Kerning(unsigned left, unsigned right) const;

    /// Renders a glyph at `pixelSize` pixels to the em. With `outlinePixels` > 0 the image is the glyph
    /// grown by that much all round (its outline, drawn under the fill). False if the font cannot.
    bool Rasterise(unsigned glyph, int pixelSize, float outlinePixels, GlyphBitmap& out);

private:
    FontFace();
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Engine

/*
 * Wraps one FreeType face for layout and for glyph images. Open creates it on a library shared by
 * the open faces; Metrics and Kerning read unscaled font units and divide by unitsPerEm, while
 * Rasterise sets a pixel size and renders. Metrics and Rasterise both load into the face's single
 * glyph slot, so what one leaves there lasts only until the next load.
 */
#include "engine/render/text/FontFace.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace Engine {
namespace {

// One FreeType library for every face; it lives while any face does.
struct Library {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    Library() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
        FT_Stroker_New(library, &stroker);
    }
    ~Library() {
        // The stroker belongs to the library and must go first.
        if (stroker) FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

// The static holds only a weak pointer, so the library closes with its last face and a later call
// starts a new one.
std::shared_ptr<Library> SharedLibrary() {
    static std::weak_ptr<Library> shared;
    auto lib = shared.lock();
    if (!lib) shared = lib = std::make_shared<Library>();
    return lib;
}

// Packs the rows tightly, top row first, from a bitmap of one byte a pixel. FreeType may pad rows,
// and a negative pitch means they are stored bottom up: with 3 rows and a pitch of -4, the top row
// is read from offset 8. An empty bitmap gives empty coverage.
void CopyBitmap(const FT_Bitmap& bitmap, GlyphBitmap& out) {
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.coverage.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row = bitmap.pitch >= 0 ? bitmap.buffer + y * bitmap.pitch
                                                     : bitmap.buffer + (out.height - 1 - y) * -bitmap.pitch;
        std::memcpy(out.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width),
                    row, static_cast<std::size_t>(out.width));
    }
}

}  // namespace

struct FontFace::Impl {
    std::shared_ptr<Library> library;
    FT_Face face = nullptr;
    std::string path;
    float unitsPerEm = 1000;
    bool hasKerning = false;
    int currentPixelSize = 0;
    GlyphMetrics ascii[128];
    bool asciiLoaded[128] = {};
    std::unordered_map<char32_t, GlyphMetrics> others;

    GlyphMetrics Load(char32_t cp) const {
        GlyphMetrics m;
        m.index = FT_Get_Char_Index(face, cp);
        // NO_SCALE gives font units whatever pixel size is set. If the load fails, the index is
        // kept and the advance and ink stay zero.
        if (FT_Load_Glyph(face, m.index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return m;
        const FT_Glyph_Metrics& g = face->glyph->metrics;
        float k = 1.0f / unitsPerEm;
        m.advance = static_cast<float>(g.horiAdvance) * k;
        // Bearing Y is the top edge and the height goes down from it. At 1000 units an em, a
        // bearing of 700 and a height of 900 give y from -0.2 to 0.7.
        if (g.width > 0 && g.height > 0)
            m.ink =
                glm::vec4(static_cast<float>(g.horiBearingX), static_cast<float>(g.horiBearingY - g.height),
                          static_cast<float>(g.horiBearingX + g.width), static_cast<float>(g.horiBearingY)) *
                k;
        return m;
    }
};

FontFace::FontFace() : impl(std::make_unique<Impl>()) {}

FontFace::~FontFace() {
    // The face is closed here, before impl is destroyed and lets go of the library it came from.
    if (impl->face) FT_Done_Face(impl->face);
}

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, std::string& error) {
    std::unique_ptr<FontFace> font(new FontFace());
    Impl& d = *font->impl;
    d.library = SharedLibrary();
    d.path = path;
    FT_Error e = FT_New_Face(d.library->library, path.c_str(), 0, &d.face);
    if (e == FT_Err_Cannot_Open_Resource) {
        error = "no such font file";
        return nullptr;
    }
    // Fonts made only of fixed-size bitmaps open without error but have no outlines to scale, so
    // they are refused too. The pointer is cleared after closing, or the destructor would close
    // the face again.
    if (e != 0 || !FT_IS_SCALABLE(d.face)) {
        if (e == 0) FT_Done_Face(d.face);
        d.face = nullptr;
        error = "is not a font that can be drawn at any size";
        return nullptr;
    }
    d.unitsPerEm = static_cast<float>(d.face->units_per_EM);
    d.hasKerning = FT_HAS_KERNING(d.face);
    return font;
}

const std::string& FontFace::Path() const { return impl->path; }
float FontFace::Ascender() const { return static_cast<float>(impl->face->ascender) / impl->unitsPerEm; }
float FontFace::Descender() const { return static_cast<float>(impl->face->descender) / impl->unitsPerEm; }
float FontFace::LineHeight() const { return static_cast<float>(impl->face->height) / impl->unitsPerEm; }

// ASCII has a plain array and the rest a hash map. Returned references stay valid while the face
// lives: the array is fixed, and an unordered_map does not move its elements when it grows. Failed
// loads are cached as well.
const GlyphMetrics& FontFace::Metrics(char32_t cp) {
    Impl& d = *impl;
    if (cp < 128) {
        if (!d.asciiLoaded[cp]) {
            d.ascii[cp] = d.Load(cp);
            d.asciiLoaded[cp] = true;
        }
        return d.ascii[cp];
    }
    auto it = d.others.find(cp);
    if (it == d.others.end()) it = d.others.emplace(cp, d.Load(cp)).first;
    return it->second;
}

bool FontFace::Has(char32_t cp) const { return FT_Get_Char_Index(impl->face, cp) != 0; }

float FontFace::Kerning(unsigned left, unsigned right) const {
    // Glyph 0 stands for a missing character, so it takes no kerning.
    if (!impl->hasKerning || left == 0 || right == 0) return 0;
    FT_Vector v{0, 0};
    if (FT_Get_Kerning(impl->face, left, right, FT_KERNING_UNSCALED, &v) != 0) return 0;
    // A value of -50 at 1000 units an em becomes -0.05.
    return static_cast<float>(v.x) / impl->unitsPerEm;
}

bool FontFace::Rasterise(unsigned glyph, int pixelSize, float outlinePixels, GlyphBitmap& out) {
    Impl& d = *impl;
    // Cleared first, and filled only once rendering has worked, so a false result leaves an empty
    // image.
    out = {};
    // The size is remembered only after it was set, so a failed size is tried again next time.
    if (d.currentPixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(d.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        d.currentPixelSize = pixelSize;
    }
    // Unhinted, so that the image matches the layout's unhinted advances at every size.
    if (FT_Load_Glyph(d.face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
    if (outlinePixels <= 0) {
        if (FT_Render_Glyph(d.face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
        CopyBitmap(d.face->glyph->bitmap, out);
        out.left = d.face->glyph->bitmap_left;
        out.top = d.face->glyph->bitmap_top;
        return true;
    }
    // The outline is the glyph and a stroke along both sides of its contours together: the glyph grown
    // all round, whichever way the font winds its contours.
    FT_Glyph stroke = nullptr, fill = nullptr;
    if (FT_Get_Glyph(d.face->glyph, &stroke) != 0) return false;
    // Stroking replaces the glyph it is given, so the fill needs its own copy.
    if (FT_Glyph_Copy(stroke, &fill) != 0) {
        FT_Done_Glyph(stroke);
        return false;
    }
    // The radius is in 64ths of a pixel: 1.5 pixels become 96. The stroker is shared between
    // faces, so it is set before each use.
    FT_Stroker_Set(d.library->stroker, static_cast<FT_Fixed>(std::lround(outlinePixels * 64)),
                   FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    bool ok = FT_Glyph_Stroke(&stroke, d.library->stroker, 1) == 0 &&
              FT_Glyph_To_Bitmap(&stroke, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0 &&
              FT_Glyph_To_Bitmap(&fill, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    if (ok) {
        auto* s = reinterpret_cast<FT_BitmapGlyph>(stroke);
        auto* f = reinterpret_cast<FT_BitmapGlyph>(fill);
        CopyBitmap(s->bitmap, out);
        out.left = s->left;
        out.top = s->top;
        GlyphBitmap inner;
        CopyBitmap(f->bitmap, inner);
        // Both images are placed from the same pen, y up. With the stroke at left -2, top 12 and
        // the fill at left 1, top 10, the fill starts 3 pixels right and 2 down.
        int dx = f->left - s->left, dy = s->top - f->top;
        for (int y = 0; y < inner.height; ++y)
            for (int x = 0; x < inner.width; ++x) {
                int ox = x + dx, oy = y + dy;
                if (ox < 0 || oy < 0 || ox >= out.width || oy >= out.height) continue;
                std::uint8_t& o = out.coverage[static_cast<std::size_t>(oy * out.width + ox)];
                // The larger value, not the sum, so overlapping edges neither overflow nor darken:
                // 200 and 120 give 200.
                o = std::max(o, inner.coverage[static_cast<std::size_t>(y * inner.width + x)]);
            }
    }
    // Both glyphs are freed whether or not rendering worked.
    FT_Done_Glyph(stroke);
    FT_Done_Glyph(fill);
    return ok;
}

}  // namespace Engine

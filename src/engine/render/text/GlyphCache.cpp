/*
 * Turns a font, glyph, pixel size and outline width into an image on a texture page, doing the
 * work on the first request and answering later ones from a map. Image builds the key, has the
 * font rasterise the glyph and hands the coverage to Pack, which finds room on a shelf and writes
 * the pixels. The textures and their shelf records grow in step, and only the newest page takes
 * new glyphs.
 */
#include "engine/render/text/GlyphCache.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/render/text/FontFace.h"

namespace Engine {
namespace {
constexpr int Border = 1;  // transparent pixels round each image, so filtering never reads a neighbour
constexpr int Gap = 1;     // and between images
}  // namespace

GlyphCache::GlyphCache() = default;
GlyphCache::~GlyphCache() = default;

GlyphCache& GlyphCache::Get() { return Runtime::Current().Service<GlyphCache>(); }

std::size_t GlyphCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.font);
    h ^= (static_cast<std::size_t>(k.glyph) * 0x9E3779B97F4A7C15ull) + (h << 6) + (h >> 2);
    h ^= (static_cast<std::size_t>(k.pixelSize) << 20) ^ static_cast<std::size_t>(k.outlineQuarters);
    return h;
}

// A failed open is not remembered, so the next call tries the file again. Faces are held by
// pointer, so a returned one keeps its address as more fonts are opened.
FontFace* GlyphCache::Open(const std::string& path, std::string& error) {
    if (auto it = fonts.find(path); it != fonts.end()) return it->second.get();
    auto face = FontFace::Open(path, error);
    if (!face) return nullptr;
    return fonts.emplace(path, std::move(face)).first->second.get();
}

const GlyphImage& GlyphCache::Image(FontFace& font, unsigned glyph, int pixelSize, float outlinePixels) {
    // Widths are rounded to quarter pixels so that nearly equal outlines share an image: 1.2
    // becomes 5 quarters, or 1.25. The floor of 1 keeps a very thin outline from becoming 0, which
    // is the key of the fill.
    Key key{&font, glyph, pixelSize,
            outlinePixels > 0 ? std::max(1, static_cast<int>(std::lround(outlinePixels * 4))) : 0};
    if (auto it = images.find(key); it != images.end()) return it->second;
    GlyphImage image;
    GlyphBitmap bitmap;
    if (font.Rasterise(glyph, pixelSize, static_cast<float>(key.outlineQuarters) / 4, bitmap) &&
        bitmap.width > 0 && bitmap.height > 0) {
        image = Pack(bitmap.width, bitmap.height, bitmap.coverage.data());
        image.offset = {static_cast<float>(bitmap.left - Border),
                        static_cast<float>(bitmap.top - bitmap.height - Border)};
    }
    // Blank and failed glyphs are stored too, with no page, so they are not rasterised again.
    // References into an unordered_map survive later insertions, so the caller's stays good.
    return images.emplace(key, image).first->second;
}

GlyphImage GlyphCache::Pack(int width, int height, const std::uint8_t* coverage) {
    int w = width + 2 * Border, h = height + 2 * Border;
    int cellW = w + Gap, cellH = h + Gap;
    if (cellW > PageSize || cellH > PageSize) return {};  // larger than a page: drawn as a blank
    // A shelf on the newest page whose height suits, else a new shelf, else a new page.
    Page* page = packing.empty() ? nullptr : &packing.back();
    Shelf* shelf = nullptr;
    if (page) {
        for (auto& s : page->shelves)
            if (s.height >= cellH && s.height <= cellH + cellH / 3 + 2 && s.x + cellW <= PageSize) {
                shelf = &s;
                break;
            }
        if (!shelf && page->nextY + cellH <= PageSize) {
            page->shelves.push_back({page->nextY, cellH, 0});
            page->nextY += cellH;
            shelf = &page->shelves.back();
        }
    }
    if (!shelf) {
        pages.push_back(std::make_unique<Texture>(PageSize, PageSize, Texture::Format::Coverage8));
        packing.push_back({});
        page = &packing.back();
        page->shelves.push_back({0, cellH, 0});
        page->nextY = cellH;
        shelf = &page->shelves.back();
    }
    int x = shelf->x, y = shelf->y;
    shelf->x += cellW;

    // The coverage, which the page draws as premultiplied white, so that a vertex colour tints it.
    scratch.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int row = 0; row < height; ++row)
        std::copy_n(coverage + static_cast<std::ptrdiff_t>(row) * width, width,
                    scratch.begin() + (static_cast<std::ptrdiff_t>(row + Border) * w + Border));
    Texture& texture = *pages.back();
    texture.Write(x, y, w, h, scratch.data(), w);

    GlyphImage image;
    image.page = &texture;
    float inv = 1.0f / PageSize;
    image.uv = {static_cast<float>(x) * inv, static_cast<float>(y) * inv, static_cast<float>(x + w) * inv,
                static_cast<float>(y + h) * inv};
    image.size = {static_cast<float>(w), static_cast<float>(h)};
    return image;
}

}  // namespace Engine

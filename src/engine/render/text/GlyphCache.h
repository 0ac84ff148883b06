#pragma once
// Glyph images for every size text is drawn at, packed into glyph pages (textures). One cache per
// runtime; it also owns the open fonts. Pages only grow: a glyph keeps its place once packed, so a
// layout made earlier stays valid.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace Engine {

class FontFace;

/// Where a glyph image lies, and how it sits on the pen.
struct GlyphImage {
    const Texture* page = nullptr;  // nullptr for a blank glyph (a space)
    glm::vec4 uv{0};                // min u, min v, max u, max v; v counts from the page's top row
    glm::vec2 offset{0};            // pixels from the pen on the baseline to the image's lower left corner
    glm::vec2 size{0};              // pixels
};

class GlyphCache {
public:
    static constexpr int PageSize = 1024;

    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    /// The current runtime's cache.
    static GlyphCache& Get();

    /// Opens a font file once; nullptr with `error` set when it cannot.
    FontFace* Open(const std::string& path, std::string& error);

    /// A glyph at `pixelSize` pixels to the em: the fill, or with `outlinePixels` > 0 its outline.
    /// Rasterised and packed on first use.
    const GlyphImage& Image(FontFace& font, unsigned glyph, int pixelSize, float outlinePixels);

    std::span<const std::unique_ptr<Texture>> Pages() const { return pages; }

private:
    struct Key {
        const FontFace* font;
        unsigned glyph;
        int pixelSize;
        int outlineQuarters;  // outline width in quarter pixels
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    GlyphImage Pack(int width, int height, const std::uint8_t* coverage);

    std::map<std::string, std::unique_ptr<FontFace>, std::less<>> fonts;
    std::unordered_map<Key, GlyphImage, KeyHash> images;
    std::vector<std::unique_ptr<Texture>> pages;
    std::vector<Page> packing;
    std::vector<std::uint8_t> scratch;
};

}  // namespace Engine

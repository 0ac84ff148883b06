#pragma once
// An image the GPU draws from: an atlas page, a glyph page, a render texture. Pixels are premultiplied
// RGBA8. Without a window a texture keeps only its pixels; with one, the GL back end uploads what has
// changed before drawing.

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Texture {
public:
    Texture(int width, int height);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    /// Replaces a rectangle of pixels (premultiplied RGBA8, rows from the top) and marks it for upload.
    void Write(int x, int y, int w, int h, const std::uint8_t* rgba, int strideBytes);
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    /// Counts changes, so the back end knows when to upload again.
    std::uint64_t Version() const { return version; }
    /// Drawn with linear filtering (art) or nearest (pixel-exact tests).
    bool smooth = true;
    /// Repeats outside 0..1 (scrolling water, tiled meshes); atlas pages clamp.
    bool repeat = false;
    /// The rectangle written since the last upload (min x, min y, max x, max y; empty when max <= min).
    struct Rect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    const Rect& Dirty() const { return dirty; }
    void ClearDirty() { dirty = {}; }

    /// The GL back end's name for it; 0 until uploaded.
    std::uint32_t glName = 0;
    std::uint64_t uploadedVersion = 0;
    /// A render texture is drawn into by a camera and has no pixels of its own on the CPU side.
    bool isRenderTarget = false;

protected:
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 1;
    Rect dirty;
};

namespace Detail {
/// Called by every texture's destructor, so that the GL back end can free its name.
using TextureForgetter = void (*)(Texture&);
void SetTextureForgetter(TextureForgetter f);
/// Frees the GL copy of a texture now (a derived texture's destructor, while it is still whole).
void ForgetGpuCopy(Texture& texture);
}  // namespace Detail

}  // namespace Engine

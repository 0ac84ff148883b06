#pragma once
// An image the GPU draws from: an atlas page, a glyph page, a render texture. Pixels are premultiplied
// RGBA8, or for a glyph page one byte of coverage each, transparent where nothing was written. Without a GL
// back end a texture keeps its pixels; with one, the back end's copy is the only whole one: what is written
// waits as patches until it is uploaded before drawing, and pixels kept from before the back end came are let
// go once uploaded.

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Texture {
public:
    /// How the pixels are kept: premultiplied RGBA8, or one byte of coverage a pixel, which draws as
    /// premultiplied white of that coverage (text, tinted by its vertex colour) in a quarter of the memory.
    enum class Format { Rgba8, Coverage8 };

    Texture(int width, int height, Format format = Format::Rgba8);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    Format PixelFormat() const { return format; }
    int BytesPerPixel() const { return format == Format::Coverage8 ? 1 : 4; }
    /// Replaces a rectangle of pixels (in the texture's format, rows from the top), clipped to the texture.
    void Write(int x, int y, int w, int h, const std::uint8_t* data, int strideBytes);
    /// Every pixel, rows from the top, while the texture keeps them; empty once the back end holds the
    /// texture, or before anything is written.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    /// Counts changes of size (a render texture's).
    std::uint64_t Version() const { return version; }
    /// Drawn with linear filtering (art) or nearest (pixel-exact tests).
    bool smooth = true;
    /// Repeats outside 0..1 (scrolling water, tiled meshes); atlas pages clamp.
    bool repeat = false;

    // The GL back end's side.
    /// Called before the first upload; false while the pixels are still being made in the background
    /// (the texture then draws as transparent, and is asked again the next time it is drawn).
    virtual bool BeforeUpload() { return true; }
    /// Starts making the pixels that are made in the background, if not yet under way, and waits up to
    /// `seconds` for them; false while they are still not ready. For a picture that must be whole.
    virtual bool WaitUntilMade(double /*seconds*/) const { return true; }
    /// A rectangle written while the back end holds the texture, waiting to be uploaded.
    struct Patch {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<std::uint8_t> data;  // rows from the top, width * BytesPerPixel() bytes each
    };
    const std::vector<Patch>& Patches() const { return patches; }
    /// The back end has uploaded the pixels and the patches: they are let go, and later writes wait as
    /// patches.
    void Uploaded();
    /// The GL back end's name for it; 0 until uploaded.
    std::uint32_t glName = 0;
    /// A render texture is drawn into by a camera and has no pixels of its own on the CPU side.
    bool isRenderTarget = false;

protected:
    int width;
    int height;
    Format format;
    std::vector<std::uint8_t> pixels;
    std::vector<Patch> patches;
    std::uint64_t version = 1;
};

namespace Detail {
/// Called by every texture's destructor, so that the GL back end can free its name. Set while a GL back
/// end exists, which then holds the textures' pixels.
using TextureForgetter = void (*)(Texture&);
void SetTextureForgetter(TextureForgetter f);
/// Frees the GL copy of a texture now (a derived texture's destructor, while it is still whole).
void ForgetGpuCopy(Texture& texture);
}  // namespace Detail

}  // namespace Engine

#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {
Detail::TextureForgetter forgetter = nullptr;
}

namespace Detail {
void SetTextureForgetter(TextureForgetter f) { forgetter = f; }
void ForgetGpuCopy(Texture& t) {
    if (forgetter && t.glName) forgetter(t);
}
}  // namespace Detail

Texture::Texture(int w, int h, Format f) : width(std::max(w, 0)), height(std::max(h, 0)), format(f) {}

Texture::~Texture() { Detail::ForgetGpuCopy(*this); }

void Texture::Write(int x, int y, int w, int h, const std::uint8_t* data, int strideBytes) {
    // Clipped to the texture: a caller's off-by-one must not write past the pixels.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
    if (x1 <= x0 || y1 <= y0 || !data || isRenderTarget) return;  // a render target has no pixels here
    const int bytes = BytesPerPixel();
    const auto rowBytes = static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(bytes);
    auto source = [&](int row) {
        return data + static_cast<std::ptrdiff_t>(row - y) * strideBytes + (x0 - x) * bytes;
    };
    if (pixels.empty() && (glName || forgetter)) {
        // The back end holds the texture, or will at its first upload: only the rectangle is kept.
        Patch& p = patches.emplace_back();
        p.x = x0, p.y = y0, p.width = x1 - x0, p.height = y1 - y0;
        p.data.resize(rowBytes * static_cast<std::size_t>(p.height));
        for (int row = y0; row < y1; ++row)
            std::memcpy(p.data.data() + static_cast<std::size_t>(row - y0) * rowBytes, source(row), rowBytes);
        return;
    }
    if (pixels.empty())
        pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bytes, 0);
    for (int row = y0; row < y1; ++row)
        std::memcpy(pixels.data() + (static_cast<std::size_t>(row) * width + x0) * bytes, source(row),
                    rowBytes);
}

void Texture::Uploaded() {
    std::vector<std::uint8_t>().swap(pixels);
    std::vector<Patch>().swap(patches);
}

}  // namespace Engine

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

Texture::Texture(int w, int h) : width(std::max(w, 0)), height(std::max(h, 0)) {
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    dirty = {0, 0, width, height};
}

Texture::~Texture() { Detail::ForgetGpuCopy(*this); }

void Texture::Write(int x, int y, int w, int h, const std::uint8_t* rgba, int strideBytes) {
    // Clipped to the texture: a caller's off-by-one must not write past the pixels.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
    if (x1 <= x0 || y1 <= y0 || !rgba || pixels.empty()) return;  // a render target has no pixels here
    for (int row = y0; row < y1; ++row) {
        const std::uint8_t* src = rgba + static_cast<std::ptrdiff_t>(row - y) * strideBytes + (x0 - x) * 4;
        std::uint8_t* dst = pixels.data() + (static_cast<std::size_t>(row) * width + x0) * 4;
        std::memcpy(dst, src, static_cast<std::size_t>(x1 - x0) * 4);
    }
    if (dirty.x1 <= dirty.x0 || dirty.y1 <= dirty.y0) {
        dirty = {x0, y0, x1, y1};
    } else {
        dirty = {std::min(dirty.x0, x0), std::min(dirty.y0, y0), std::max(dirty.x1, x1),
                 std::max(dirty.y1, y1)};
    }
    ++version;
}

}  // namespace Engine

#pragma once

#include <cstdint>

namespace Engine {

/// Copies `pixels` of a cairo image row (premultiplied BGRA in native order, the order cairo's
/// ARGB32 surfaces keep) into premultiplied RGBA, the order textures take.
inline void CairoRowToRGBA(const std::uint8_t* from, std::uint8_t* to, int pixels) {
    for (int x = 0; x < pixels; ++x, from += 4, to += 4) {
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
        to[3] = from[3];
    }
}

}  // namespace Engine

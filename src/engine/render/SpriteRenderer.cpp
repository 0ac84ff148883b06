/*
 * Turns one sprite or render texture into quads on a DrawList. Collect asks for a raster dense
 * enough for the object's distance and scale, gives up while no texture has arrived, then emits
 * one quad, nine slices or a grid of tiles through Quad. Rectangle gives the covered area in the
 * object's units, and Bounds and the stretched modes start from it. Quad applies the flip and the
 * object's transform last, so the layout arithmetic deals with neither.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer, "Engine.SpriteRenderer");

namespace {
constexpr int MaxTiles = 4096;

/// Where a coordinate of the sprite's own rectangle falls in its uv range, on one axis.
float MapUv(float x, float rectLo, float rectHi, float uvLo, float uvHi) {
    // A rectangle of no width or height maps to uvLo instead of dividing by zero. Otherwise x = 1
    // in 0..4 over uv 0.2..0.6 gives 0.3.
    float span = rectHi - rectLo;
    return span != 0 ? uvLo + (x - rectLo) / span * (uvHi - uvLo) : uvLo;
}
}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional(FIELD(sprite));
    fields.Optional(FIELD(color));
    fields.Optional(FIELD(flipX));
    fields.Optional(FIELD(flipY));
    fields.Optional(FIELD(drawMode));
    fields.Optional(FIELD(size));
    fields.Optional(FIELD(renderTexture));
}

glm::vec4 SpriteRenderer::Rectangle() const {
    if (renderTexture || drawMode != SpriteDrawMode::Simple) {
        // A render texture is always centred on the object, whatever pivot the sprite has. With
        // pivot (0.5, 0) and size (2, 1) a sliced sprite covers {-1, 0, 1, 1}.
        glm::vec2 pivot = renderTexture ? glm::vec2(0.5f) : sprite.Pivot();
        return {-pivot.x * size.x, -pivot.y * size.y, (1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
    }
    glm::vec2 s = sprite.Size(), lo = -sprite.Pivot() * s;
    return {lo.x, lo.y, lo.x + s.x, lo.y + s.y};
}

void SpriteRenderer::Quad(DrawList& list, const SortKey& key, const Texture* texture, glm::vec4 r,
                          glm::vec4 uv, std::uint32_t c) const {
    const glm::mat4& m = object().LocalToWorld();
    // Flipping negates the corners and leaves uv alone, so the picture mirrors about the pivot: x
    // from -0.2 to 0.8 becomes 0.2 to -0.8.
    float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x * fx, y * fy, 0, 1)); };
    const glm::vec3 corners[4] = {at(r.x, r.y), at(r.z, r.y), at(r.z, r.w), at(r.x, r.w)};
    list.AddQuad(key, texture, corners, uv, c, material.Get(), &properties);
}

void SpriteRenderer::Collect(DrawList& list, const Camera& camera) {
    const std::uint32_t c = color.ToPremultipliedRGBA8();
    // Leaving before Request means a fully transparent sprite asks for no raster.
    if (color.a <= 0) return;
    const SortKey key = Key();
    if (auto* rt = renderTexture.Get()) {
        Quad(list, key, rt, Rectangle(), {0, 0, 1, 1}, c);
        return;
    }
    if (!sprite.IsSet()) return;
    glm::vec3 scale = glm::abs(object().LossyScale());
    // The distance is held at nearClip or beyond, so an object at the camera does not ask for an
    // unbounded density.
    float ppu = camera.PixelsPerUnitAt(std::max(camera.DistanceTo(object().Position()), camera.nearClip));
    // The larger axis decides: 100 pixels per unit on an object scaled (2, 1) asks for 200. The
    // scale is made absolute above because a mirrored object has a negative one.
    sprite.Request(ppu * std::max(scale.x, scale.y));
    const Texture* texture = sprite.CurrentTexture();
    if (!texture) return;
    const glm::vec4 uv = sprite.UvRect();
    const glm::vec4 drawn = sprite.LocalRect();  // what the atlas holds, in the sprite's own units

    if (drawMode == SpriteDrawMode::Simple) {
        Quad(list, key, texture, drawn, uv, c);
        return;
    }
    glm::vec2 own = sprite.Size(), ownLo = -sprite.Pivot() * own;
    const glm::vec4 area = Rectangle();
    // Converts a rectangle of the sprite's own coordinates into its uv rectangle.
    auto uvOf = [&](glm::vec4 src) {
        // v runs downwards while y runs up: uv.y belongs to the top edge and uv.w to the bottom,
        // hence the swapped ends on the y axis.
        return glm::vec4(
            MapUv(src.x, drawn.x, drawn.z, uv.x, uv.z), MapUv(src.w, drawn.y, drawn.w, uv.w, uv.y),
            MapUv(src.z, drawn.x, drawn.z, uv.x, uv.z), MapUv(src.y, drawn.y, drawn.w, uv.w, uv.y));
    };

    if (drawMode == SpriteDrawMode::Sliced) {
        glm::vec4 b = sprite.Border() / 100.0f;  // left, bottom, right, top in world units
        glm::vec2 areaSize{area.z - area.x, area.w - area.y};
        // Borders wider than the area shrink together.
        float kx = b.x + b.z > areaSize.x && b.x + b.z > 0 ? areaSize.x / (b.x + b.z) : 1;
        float ky = b.y + b.w > areaSize.y && b.y + b.w > 0 ? areaSize.y / (b.y + b.w) : 1;
        // Destination cuts use the shrunken borders and source cuts the full ones, so a narrow
        // area squeezes the corners instead of cropping them. Borders of 32 left and right are
        // 0.32 units each; in an area 0.4 wide, kx is 0.4 / 0.64 = 0.625 and both columns become
        // 0.2 wide.
        const float dx[4] = {area.x, area.x + b.x * kx, area.z - b.z * kx, area.z};
        const float dy[4] = {area.y, area.y + b.y * ky, area.w - b.w * ky, area.w};
        const float sx[4] = {ownLo.x, ownLo.x + b.x, ownLo.x + own.x - b.z, ownLo.x + own.x};
        const float sy[4] = {ownLo.y, ownLo.y + b.y, ownLo.y + own.y - b.w, ownLo.y + own.y};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // A zero border has no edge slice, and a shrunken pair of borders leaves no
                // middle.
                if (dx[i + 1] <= dx[i] || dy[j + 1] <= dy[j]) continue;
                glm::vec4 src{sx[i], sy[j], sx[i + 1], sy[j + 1]};
                Quad(list, key, texture, {dx[i], dy[j], dx[i + 1], dy[j + 1]}, uvOf(src), c);
            }
        return;
    }

    // Tiled: whole copies from the lower left, the last row and column cut to the area.
    if (own.x <= 0 || own.y <= 0) return;
    int tiles = 0;
    // The tolerance keeps float rounding from adding a sliver of a row or column when the copies
    // fit exactly.
    for (float ty = area.y; ty < area.w - 1e-5f; ty += own.y)
        for (float tx = area.x; tx < area.z - 1e-5f; tx += own.x) {
            // Copies that turn out to be cut away entirely count too. At the cap the remaining
            // copies, further right and up, stay undrawn.
            if (++tiles > MaxTiles) return;
            // The atlas part of this copy, cut to the area.
            glm::vec4 cell{tx + (drawn.x - ownLo.x), ty + (drawn.y - ownLo.y), tx + (drawn.z - ownLo.x),
                           ty + (drawn.w - ownLo.y)};
            glm::vec4 cut{std::max(cell.x, area.x), std::max(cell.y, area.y), std::min(cell.z, area.z),
                          std::min(cell.w, area.w)};
            if (cut.z <= cut.x || cut.w <= cut.y) continue;
            // Shifts the cut back into the sprite's own coordinates for the uv lookup. With a
            // sprite 1 wide, its pivot at the left and an area 0..2.5, the third copy has tx = 2,
            // is cut to 2..2.5 and reads 0..0.5.
            glm::vec4 src{cut.x - tx + ownLo.x, cut.y - ty + ownLo.y, cut.z - tx + ownLo.x,
                          cut.w - ty + ownLo.y};
            Quad(list, key, texture, cut, uvOf(src), c);
        }
}

std::pair<glm::vec3, glm::vec3> SpriteRenderer::Bounds() const {
    const glm::mat4& m = object().LocalToWorld();
    glm::vec4 r = Rectangle();
    glm::vec3 lo(1e30f), hi(-1e30f);
    const glm::vec2 corners[4] = {{r.x, r.y}, {r.z, r.y}, {r.z, r.w}, {r.x, r.w}};
    // All four corners are transformed, since under rotation two opposite ones would not span the
    // box.
    for (auto& k : corners) {
        glm::vec3 p(m * glm::vec4(k.x * (flipX ? -1 : 1), k.y * (flipY ? -1 : 1), 0, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi};
}

void SpriteRenderer::ListSprites(std::vector<const Sprite*>& out) const {
    // The pointer refers to this component's own member, so it must not outlive the component.
    if (sprite.IsSet()) out.push_back(&sprite);
}

}  // namespace Engine

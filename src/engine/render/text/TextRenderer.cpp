/*
 * Draws a string in the world by laying it out for the pixel density the camera sees and emitting
 * the resulting quads. Collect stores that density and then asks the cache for a layout; Bounds
 * asks the same way, so both work from the same stored density once the text has been drawn.
 */
#include "engine/render/text/TextRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"

namespace Engine {

REGISTER_COMPONENT(TextRenderer, "Engine.TextRenderer");

void TextRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional(FIELD(text));
    style.Describe(fields);
    fields.Optional(FIELD(box));
}

float TextRenderer::PixelsPerUnit(const Camera& camera) const {
    glm::vec3 scale = object().LossyScale();
    // The larger axis decides and the sign is dropped, so a mirrored object with scale (-2, 1)
    // gets twice the camera's density.
    return camera.PixelsPerUnitAt(camera.DistanceTo(object().Position())) *
           std::max(std::abs(scale.x), std::abs(scale.y));
}

const TextLayout& TextRenderer::CurrentLayout() const {
    // Before its first drawing (bounds are asked for first), the main camera's view is the best guess.
    if (!drawn)
        if (const Camera* camera = Camera::Main()) pixelsPerUnit = PixelsPerUnit(*camera);
    return cache.Get(style, text, box, pixelsPerUnit);
}

void TextRenderer::Collect(DrawList& list, const Camera& camera) {
    pixelsPerUnit = PixelsPerUnit(camera);
    drawn = true;
    const TextLayout& layout = CurrentLayout();
    if (layout.fills.empty()) return;
    glm::mat4 toWorld = glm::translate(object().LocalToWorld(), glm::vec3(-box / 2.0f, 0));
    EmitQuads(layout, list, Key(), toWorld, Color::White(), material.Get(),
              properties.Empty() ? nullptr : &properties);
}

std::pair<glm::vec3, glm::vec3> TextRenderer::Bounds() const {
    const TextLayout& layout = CurrentLayout();
    glm::vec2 lo = layout.min - box / 2.0f, hi = layout.max - box / 2.0f;
    const glm::mat4& m = object().LocalToWorld();
    glm::vec3 min(1e30f), max(-1e30f);
    // Rotation can make any corner the extreme one, so all four are transformed; two opposite
    // corners could give too small a box.
    for (glm::vec2 c : {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)}) {
        glm::vec3 p(m * glm::vec4(c, 0, 1));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return {min, max};
}

}  // namespace Engine

#pragma once
// Draws a sprite at its object: whole (Simple), nine-sliced to a size (Sliced, by the sprite's border),
// or repeated over a size (Tiled). It may show a render texture instead, stretched over `size`.
//
//     SpriteRenderer: {sprite: world/buoy, order: -10, color: "#FFFFFFC0"}

#include "engine/assets/Fields.h"
#include "engine/render/Draw.h"
#include "engine/render/Sprite.h"

namespace Engine {

class RenderTexture;

enum class SpriteDrawMode { Simple, Sliced, Tiled };
REFLECT_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    glm::vec2 size{1, 1};  // world units, for Sliced, Tiled and a render texture
    Ref<RenderTexture> renderTexture;

    void Describe(Fields& fields) override;
    void Collect(DrawList& list, const Camera& camera) override;
    std::pair<glm::vec3, glm::vec3> Bounds() const override;
    void ListSprites(std::vector<const Sprite*>& out) const override;

private:
    /// The drawn rectangle in the object's units, before flipping: min x, min y, max x, max y.
    glm::vec4 Rectangle() const;
    void Quad(DrawList& list, const SortKey& key, const Texture* texture, glm::vec4 rect, glm::vec4 uv,
              std::uint32_t packedColor) const;
};

}  // namespace Engine

#pragma once
// A sprite is a piece of art: one SVG file below assets/art, or one group of it ("characters/kiro#arm").
// Art is rasterised off the frame's critical path, for the pixel size it is drawn at, into atlas pages.
// SVG user units map to world units at 100 per unit (interface art: 1 per reference pixel).

#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace Engine {

class DataNode;
class LoadContext;
class Texture;
struct SpriteData;

class Sprite {
public:
    Sprite() = default;
    /// "world/buoy" or "characters/kiro#arm".
    explicit Sprite(std::string_view reference);
    bool IsSet() const { return data != nullptr; }
    const std::string& Reference() const;

    /// Size in world units and the pivot (0..1 from the lower left) as drawn in the art.
    glm::vec2 Size() const;
    glm::vec2 Pivot() const;
    /// The atlas page and its uv rectangle (min u, min v, max u, max v) once rasterised; until then the
    /// texture is nullptr and nothing is drawn.
    const Texture* CurrentTexture() const;
    glm::vec4 UvRect() const;
    /// The part of the sprite that UvRect covers, in world units from the pivot (min x, min y, max x,
    /// max y): transparent margins are trimmed from the atlas, so draw UvRect over this rectangle.
    /// Before the art is ready it is the whole sprite.
    glm::vec4 LocalRect() const;
    /// Border for nine-slice drawing, in the art's units: left, bottom, right, top.
    glm::vec4 Border() const;
    /// Asks for the art at (at least) this many pixels per unit; rasterising happens in the background.
    void Request(float pixelsPerUnit) const;
    /// Rasterised at the largest size asked for so far (or the art is empty).
    bool IsReady() const;

    friend bool operator==(const Sprite& a, const Sprite& b) { return a.data == b.data; }
    /// The art library's entry; nullptr when unset.
    const SpriteData* Data() const { return data; }

    // As a field.
    void Load(const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string ToText() const { return data ? Reference() : ""; }

private:
    const SpriteData* data = nullptr;
};

}  // namespace Engine

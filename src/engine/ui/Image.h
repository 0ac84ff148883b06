#pragma once
// A piece of art in the element's rectangle: stretched (Simple), nine-sliced by the sprite's border so
// the corners keep their size (Sliced), repeated at the art's size (Tiled), or partly shown (Filled:
// horizontally, vertically or round from an origin, by fillAmount). Without a sprite it is a plain
// rectangle of its colour (a blocker, a backdrop).
//
//     Image: {sprite: ui/button-green, type: Sliced, color: "#FFFFFF"}
//     Image: {sprite: ui/timer, type: Filled, fillMethod: Radial360, fillOrigin: Top, fillAmount: 0.25}

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

enum class ImageType { Simple, Sliced, Tiled, Filled };
REFLECT_ENUM(ImageType, Simple, Sliced, Tiled, Filled)
enum class FillMethod { Horizontal, Vertical, Radial360 };
REFLECT_ENUM(FillMethod, Horizontal, Vertical, Radial360)
/// Where a fill starts: Left or Bottom for the straight fills (Right or Top from the other end); any of the
/// four edges' middles for the radial fill.
enum class FillOrigin { Bottom, Right, Top, Left };
REFLECT_ENUM(FillOrigin, Bottom, Right, Top, Left)

/// What an image needs of its art: where it is and how big.
struct SpriteFrame {
    const Texture* texture = nullptr;  // nullptr: white
    glm::vec4 uv{0, 0, 1, 1};          // min u, min v (the top), max u, max v
    glm::vec4 trim{0, 0, 1, 1};        // the part of the art that uv covers, 0..1 from the lower left
    glm::vec2 size{0};                 // canvas units (art units: one a reference pixel)
    glm::vec4 border{0};               // left, bottom, right, top, in the same units
};

class Image : public Graphic {
public:
    /// Simple and Filled: shrink to the art's proportions inside the rectangle.
    bool preserveAspect = false;
    /// Sliced: draw the middle part too.
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1;

    void Describe(Fields& fields) override;
    void FieldsChanged() override;
    void Populate(UiMesh& mesh, const RectArea& rect) override;
    AxisSizes LayoutSizes(int axis) const override;
    void RequestArt(float pixelsPerUnit) const override;

    /// The geometry of an image of these settings, for a frame of art.
    void Build(UiMesh& mesh, const RectArea& rect, const SpriteFrame& frame, std::uint32_t color) const;
    /// The sprite as it is now: its size and border, and once rasterised its place in the atlas.
    SpriteFrame Frame() const;

    /// The art; none draws a plain rectangle of the colour. It and the type decide what the image asks of
    /// a layout, so they are set through these.
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    ImageType GetType() const { return type; }
    void SetType(ImageType value);

private:
    Sprite sprite;
    ImageType type = ImageType::Simple;

    RectArea AspectFitted(const RectArea& rect, glm::vec2 artSize) const;
    void BuildSliced(UiMesh& mesh, const RectArea& rect, const SpriteFrame& f, std::uint32_t color) const;
    void BuildTiled(UiMesh& mesh, const RectArea& rect, const SpriteFrame& f, std::uint32_t color) const;
    void BuildFilled(UiMesh& mesh, const RectArea& rect, const SpriteFrame& f, std::uint32_t color) const;
};

}  // namespace Engine

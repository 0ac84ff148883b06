#pragma once
// A texture drawn straight into the element's rectangle: a render texture that a camera films into (the
// rider on the menu), rather than art from the atlas.
//
//     RawImage: {texture: render/menu-model}

#include "engine/ui/Graphic.h"

namespace Engine {

class RenderTexture;

class RawImage final : public Graphic {
public:
    Ref<RenderTexture> texture;
    /// The part of the texture shown (min u, min v, max u, max v; v = 0 at the top).
    glm::vec4 uvRect{0, 0, 1, 1};

    void Describe(Fields& fields) override;
    void Populate(UiMesh& mesh, const RectArea& rect) override;
};

}  // namespace Engine

#pragma once
// A texture drawn straight into the element's rectangle: a render texture (the rider on the menu) or any
// other picture that is not art from an atlas. Code gives it the texture; the texture's owner takes it
// away (SetTexture(nullptr)) before freeing it.

#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

class RawImage final : public Graphic {
public:
    /// The part of the texture shown (min u, min v, max u, max v).
    glm::vec4 uvRect{0, 0, 1, 1};

    void Describe(Fields& fields) override;
    void Populate(UiMesh& mesh, const RectArea& rect) override;
    void SetTexture(const Texture* t) { texture = t; }
    const Texture* GetTexture() const { return texture; }

private:
    const Texture* texture = nullptr;
};

}  // namespace Engine

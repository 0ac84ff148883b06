#include "engine/ui/RawImage.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

REGISTER_COMPONENT(RawImage, "Engine.RawImage");

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional(FIELD(texture));
    fields.Optional(FIELD(uvRect));
}

void RawImage::Populate(UiMesh& mesh, const RectArea& rect) {
    // Without a texture there is nothing to show (a white box would stand in for the picture).
    RenderTexture* t = texture.Get();
    if (!t) return;
    mesh.AddRect(t, rect.min, rect.Max(), uvRect, DrawColor().ToPremultipliedRGBA8());
}

}  // namespace Engine

#pragma once
// A texture that a camera draws into (the menu's rider model, say), and that a sprite renderer or a
// mesh (through a material property) then shows. Content describes one as a data asset:
//
//     # assets/data/render/menu-model.yaml
//     type: RenderTexture
//     width: 512
//     height: 512

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"

namespace Engine {

class RenderTexture : public DataAsset, public Texture {
public:
    RenderTexture() : Texture(0, 0) { isRenderTarget = true; }
    RenderTexture(int width, int height);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    /// Changes the size; what was drawn is lost.
    void Resize(int width, int height);

    /// The GL back end's framebuffer for it; 0 until first drawn into.
    std::uint32_t glFramebuffer = 0;
    /// Which of its sizes the framebuffer was made for.
    std::uint64_t framebufferVersion = 0;

private:
    int sizeX = 256;
    int sizeY = 256;
};

}  // namespace Engine

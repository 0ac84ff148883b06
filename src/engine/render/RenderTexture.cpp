#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace Engine {

REGISTER_DATA(RenderTexture, "Engine.RenderTexture");

RenderTexture::RenderTexture(int w, int h) : Texture(0, 0) {
    isRenderTarget = true;
    Resize(w, h);
}

// Its framebuffer goes with it, which the texture's own destructor could no longer reach.
RenderTexture::~RenderTexture() { Detail::ForgetGpuCopy(*this); }

void RenderTexture::Describe(Fields& fields) {
    fields.Optional("width", sizeX);
    fields.Optional("height", sizeY);
    fields.Optional(FIELD(smooth));
}

void RenderTexture::OnLoaded() { Resize(sizeX, sizeY); }

void RenderTexture::Resize(int w, int h) {
    // A render target larger than any driver allows is a content fault the back end would only half
    // report; keep it within a sane range instead.
    sizeX = std::clamp(w, 1, 4096);
    sizeY = std::clamp(h, 1, 4096);
    width = sizeX;
    height = sizeY;
    ++version;
}

}  // namespace Engine

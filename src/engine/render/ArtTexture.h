#pragma once
// A whole SVG drawn into a texture of its own, for what wraps art over a mesh (the wave's body, the
// barrel) rather than placing a sprite. Materials refer to it as {texture: path}:
//
//     # assets/data/world/wave-texture.yaml
//     type: ArtTexture
//     art: world/wave-body      # assets/art/world/wave-body.svg
//     width: 1024
//     height: 512
//     repeat: true

#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"

namespace Engine {

class ArtTexture : public DataAsset, public Texture {
public:
    ArtTexture() : Texture(0, 0) {}
    ArtTexture(const ArtTexture&) = delete;
    ArtTexture& operator=(const ArtTexture&) = delete;

    void Describe(Fields& fields) override;
    /// Draws the art at its size; content faults name the file.
    void OnLoaded() override;

private:
    std::string art;
    int sizeX = 512;
    int sizeY = 512;
    bool wrap = false;
};

}  // namespace Engine

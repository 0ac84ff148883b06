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
//
// The art is drawn on a thread of its own from the moment the asset loads (the game's data loads with
// its first scene, long before a run draws the wave), and handed to the GPU when first drawn.

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"

namespace Engine {

class ArtTexture : public DataAsset, public Texture {
public:
    ArtTexture() : Texture(0, 0) {}
    ~ArtTexture() override;
    ArtTexture(const ArtTexture&) = delete;
    ArtTexture& operator=(const ArtTexture&) = delete;

    void Describe(Fields& fields) override;
    /// Checks the fields (content faults name the file) and starts drawing the art at its size.
    void OnLoaded() override;
    /// Takes the drawn pixels; a fault in drawing is logged and leaves the texture transparent.
    void BeforeUpload() override;

    struct Drawn {
        std::vector<std::uint8_t> rgba;
        std::string error;
    };

private:
    std::string art;
    int sizeX = 512;
    int sizeY = 512;
    bool wrap = false;
    std::future<Drawn> drawing;
};

}  // namespace Engine

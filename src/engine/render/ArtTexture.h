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
// The art is drawn on a thread of its own when the texture is first drawn (the game's data, with every
// section's textures, loads with its first scene; a run draws only its own), and handed to the GPU once
// it is ready: until then the texture is transparent.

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
    /// Checks the fields; content faults name the file.
    void OnLoaded() override;
    /// Starts drawing the art, and takes its pixels once drawn. A fault in drawing is logged and leaves
    /// the texture transparent.
    bool BeforeUpload() override;
    bool WaitUntilMade(double seconds) const override;

    struct Drawn {
        std::vector<std::uint8_t> rgba;
        std::string error;
    };

private:
    std::string art;
    int sizeX = 512;
    int sizeY = 512;
    bool wrap = false;
    std::string file;
    mutable std::future<Drawn> drawing;  // under way once the texture is first drawn or waited for

    void StartDrawing() const;
};

}  // namespace Engine

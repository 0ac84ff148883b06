#pragma once
// Bends the wave's body to the height function every frame: vertices above y = 0 ride the top line,
// those at or below keep their depth. The source mesh's width is spread over the wave length.

#include "core/helpers/MeshDeformer.h"
#include "world/wave/WaveController.h"

namespace Kiro::Wave {

class WaveMeshDeformer : public Kiro::MeshDeformer {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<WaveController> waveCtrl;

protected:
    void InitCollider() override {}
    void UpdateMesh() override;

private:
    WaveController::Samples topSamples;  // one a vertex of the top row
};

}  // namespace Kiro::Wave

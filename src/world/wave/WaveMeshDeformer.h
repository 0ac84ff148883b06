#pragma once
// Bends the wave's body to the height function every frame: vertices above y = 0 ride the top line,
// those at or below keep their depth. The source mesh's width is spread over the wave length.

#include "core/helpers/MeshDeformer.h"

namespace Kiro::Wave {

class WaveController;

class WaveMeshDeformer : public Kiro::MeshDeformer {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<WaveController> waveCtrl;

protected:
    void InitCollider() override {}
    void UpdateMesh() override;
};

}  // namespace Kiro::Wave

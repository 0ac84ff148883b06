#pragma once
// Bends the barrel, the curling lip of the wave, over the height function: the top row sits a little
// above the water, the bottom row hangs below it by the deformation curve.

#include <vector>

#include "core/helpers/MeshDeformer.h"
#include "engine/tween/Curve.h"
#include "world/wave/WaveController.h"

namespace Kiro::Wave {

class BarrelMeshDeformer : public Kiro::MeshDeformer {
public:
    void Describe(Engine::Fields& fields) override;

    float barrelWidth = 0;   // world units
    float barrelHeight = 0;  // world units the lip hangs at the curve's full value
    float topOffset = 0;     // world units above the water
    float bottomOffset = 0;
    Engine::Ref<WaveController> waveCtrl;
    /// Over 0..1 of the barrel's width: how far the lip hangs down.
    Engine::Curve deformationCurve;

protected:
    void UpdateMesh() override;
    void UpdateCollider() override {}

private:
    // A column each: where it stands across the barrel and how far the lip hangs there, and where it
    // samples the wave.
    std::vector<glm::vec2> hang;
    WaveController::Samples columnSamples;
};

}  // namespace Kiro::Wave

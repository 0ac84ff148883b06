/*
 * Fits a copy of the source mesh to the wave. Positions are computed from the untouched source
 * vertices each time, so changes do not add up, and the result is then handed to the clone.
 */
#include "world/wave/WaveMeshDeformer.h"

#include "engine/assets/Fields.h"
#include "world/wave/WaveController.h"

namespace Kiro::Wave {

REGISTER_COMPONENT(WaveMeshDeformer, "Kiro.Wave.WaveMeshDeformer");

void WaveMeshDeformer::Describe(Engine::Fields& fields) {
    MeshDeformer::Describe(fields);
    fields.Required(FIELD(waveCtrl));
}

void WaveMeshDeformer::UpdateMesh() {
    if (!ClonedMesh()) MakeClone();
    Engine::Mesh* clone = ClonedMesh();
    if (!clone || !waveCtrl || !originalMesh) return;
    const auto& source = originalMesh->vertices;
    float width = SourceWidth();
    if (width <= 0) return;
    float length = waveCtrl->WaveLength();
    // Counts top vertices only; the source order is fixed, so each keeps its own sample point.
    std::size_t top = 0;
    for (std::size_t i = 0; i < source.size() && i < modifiedVertices.size(); ++i) {
        const glm::vec3& v = source[i];
        glm::vec3& out = modifiedVertices[i];
        // With width 2 and length 160, a source x of 1 lands at 80.
        float x = v.x / width * length;
        out.x = x;
        // The top row rides the water line; the rows at and below sea level keep their depth.
        if (v.y > 0) out.y = waveCtrl->GetWaveHeightAtPos(topSamples, top++, x);
    }
    clone->vertices = modifiedVertices;
}

}  // namespace Kiro::Wave

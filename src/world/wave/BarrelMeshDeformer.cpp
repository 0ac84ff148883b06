#include "world/wave/BarrelMeshDeformer.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "world/wave/WaveController.h"

namespace Kiro::Wave {

REGISTER_COMPONENT(BarrelMeshDeformer, "Kiro.Wave.BarrelMeshDeformer");

namespace {
constexpr float BottomRowTolerance = 0.001f;  // source units: a vertex this near y = 0 is on the bottom row
}

void BarrelMeshDeformer::Describe(Engine::Fields& fields) {
    MeshDeformer::Describe(fields);
    fields.Optional(FIELD(barrelWidth));
    fields.Optional(FIELD(barrelHeight));
    fields.Optional(FIELD(topOffset));
    fields.Optional(FIELD(bottomOffset));
    fields.Required(FIELD(waveCtrl));
    fields.Optional(FIELD(deformationCurve));
}

void BarrelMeshDeformer::UpdateMesh() {
    if (!ClonedMesh()) MakeClone();
    Engine::Mesh* clone = ClonedMesh();
    if (!clone || !waveCtrl || !originalMesh) return;
    const auto& source = originalMesh->vertices;
    float width = SourceWidth();
    if (width <= 0) return;
    float worldX = object().Position().x;
    // The rows' vertices come in columns: one sampling of the curves serves a column.
    float column = 0, c = 0, x = 0, h = 0;
    std::size_t columns = 0;
    for (std::size_t i = 0; i < source.size() && i < modifiedVertices.size(); ++i) {
        const glm::vec3& v = source[i];
        if (i == 0 || v.x != column) {
            column = v.x;
            float u = v.x / width;
            if (columns >= hang.size()) hang.resize(columns + 1, {std::nanf(""), 0});
            if (hang[columns].x != u) {
                // A source mesh centred on its origin maps onto 0..1 of the curve.
                hang[columns] = {u, deformationCurve.Evaluate(u + 0.5f)};
            }
            c = hang[columns].y;
            x = u * barrelWidth;
            h = waveCtrl->GetWaveHeightAtPos(columnSamples, columns, x + worldX);
            ++columns;
        }
        glm::vec3& out = modifiedVertices[i];
        out.x = x;
        out.y = std::abs(v.y) <= BottomRowTolerance ? bottomOffset + h - std::abs(c) * barrelHeight
                                                    : h + topOffset;
    }
    clone->vertices = modifiedVertices;
}

}  // namespace Kiro::Wave

/*
 * Stretches a two-point line to the wave's length at start. UpdateLine keeps the renderer it
 * finds, and that reference also marks the layout as done.
 */
#include "world/wave/WaveGroundFoamDeformer.h"

#include "engine/assets/Fields.h"
#include "engine/render/LineRenderer.h"
#include "world/wave/WaveController.h"

namespace Kiro::Wave {

REGISTER_COMPONENT(WaveGroundFoamDeformer, "Kiro.Wave.WaveGroundFoamDeformer");

void WaveGroundFoamDeformer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(waveCtrl));
    fields.Optional(FIELD(thickness));
}

// The line is laid out once, when the wave starts.
void WaveGroundFoamDeformer::OnStart() { UpdateLine(); }

void WaveGroundFoamDeformer::UpdateLine() {
    if (lineRenderer) return;
    lineRenderer = Engine::Ref<Engine::LineRenderer>(GetComponent<Engine::LineRenderer>());
    if (!lineRenderer || !waveCtrl) return;
    lineRenderer->widthMultiplier = thickness;
    // Index 1 must exist before it is set; a line with more points keeps them.
    if (lineRenderer->PositionCount() < 2) lineRenderer->SetPositionCount(2);
    // A wave length of 160 puts this point at x = -160.
    lineRenderer->SetPosition(1, {-waveCtrl->WaveLength(), 0, 0});
}

}  // namespace Kiro::Wave

#pragma once
// The foam line along the sea level, laid out once when the wave starts.

#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
}

namespace Kiro::Wave {

class WaveController;

class WaveGroundFoamDeformer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Lays out the line on its first call; later calls do nothing.
    void UpdateLine();

    Engine::Ref<WaveController> waveCtrl;
    float thickness = 2;  // world units

protected:
    void OnStart() override;

private:
    Engine::Ref<Engine::LineRenderer> lineRenderer;
};

}  // namespace Kiro::Wave

#pragma once
// The wave as everything on the water sees it: one height for each horizontal position.

#include "core/services/IGameService.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Kiro::Gameplay {
class GameplayData;
}

namespace Kiro::Wave {

class IWave : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The nominal height, world units: the boundary between the wave and the sky.
    virtual float WaveHeight() = 0;
    /// Binds the run's first section: its height holds for the whole run.
    virtual void Initialize(Engine::Ref<Gameplay::GameplayData> gameplayData) = 0;
    /// The height of the water at x, world units above sea level; no side effects.
    virtual float GetWaveHeightAtPos(float xPos) = 0;
    /// The position's y as a fraction of the wave's height at its x: 0 at sea level, 1 on the wave top,
    /// below 0 under water.
    virtual float GetNormalizedHeightPosOnWave(glm::vec3 pos) = 0;
};

}  // namespace Kiro::Wave

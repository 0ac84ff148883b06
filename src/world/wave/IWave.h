#pragma once
// The wave the rider rides: its height at any x.

#include "core/services/IGameService.h"
#include "engine/scene/Object.h"

namespace Kiro::Wave {

class IWave : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// World height of the wave's top line at x.
    virtual float GetWaveHeightAtPos(float xPos) = 0;
    /// A position's height as a fraction of the wave height at its x: 0 at sea level, 1 on the top line.
    virtual float GetNormalizedHeightPosOnWave(glm::vec3 pos) = 0;
};

}  // namespace Kiro::Wave

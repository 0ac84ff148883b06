#pragma once
// The wave as the things on the water see it; the wave controller implements it.

#include "core/services/IGameService.h"

namespace Kiro::Wave {

class IWave : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The wave's height at a world x, world units above sea level.
    virtual float GetWaveHeightAtPos(float x) = 0;
};

}  // namespace Kiro::Wave

#pragma once
// The wave as the run's objects see it; the wave controller implements it.

#include "core/services/IGameService.h"

namespace Kiro::Wave {

class IWave : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The nominal wave height, world units: the boundary between the wave and the sky.
    virtual float WaveHeight() = 0;
};

}  // namespace Kiro::Wave

#pragma once
// The run's wave, as far as the level calls it.

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace Kiro::Gameplay {
class GameplayData;
}

namespace Kiro::Wave {

class IWave : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Binds the section.
    /// The nominal wave height, world units: the boundary between the wave and the sky.
    virtual float WaveHeight() { return 0; }
    virtual void Initialize(Engine::Ref<Kiro::Gameplay::GameplayData> gameplayData) = 0;
};

}  // namespace Kiro::Wave

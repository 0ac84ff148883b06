#pragma once
// The run's level service, as far as the game core reads it; the level controller implements it.

#include "core/services/IGameService.h"

namespace Kiro::Level {

class ILevel : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Distance of the run so far, in world units.
    virtual float CurrentTotalDistance() = 0;
};

}  // namespace Kiro::Level

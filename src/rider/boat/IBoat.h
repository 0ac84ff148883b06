#pragma once
// The boat as a run service: the level hands itself over when the run starts.

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace Kiro::Level {
class LevelController;
}

namespace Kiro::Boat {

class IBoat : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Keeps the level, finds the wave and switches the boat's state machine on.
    virtual void Initialize(Engine::Ref<Level::LevelController> levelCtrl) = 0;
};

}  // namespace Kiro::Boat

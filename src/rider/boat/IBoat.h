#pragma once
// The run's boat, as far as the level calls it.

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace Kiro::Level {
class LevelController;
}

namespace Kiro::Boat {

class IBoat : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    virtual void Initialize(Engine::Ref<Kiro::Level::LevelController> levelCtrl) = 0;
};

}  // namespace Kiro::Boat

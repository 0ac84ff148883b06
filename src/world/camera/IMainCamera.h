#pragma once
// The run's camera, as far as the level calls it.

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace Kiro::Level {
class ILevel;
}

namespace Kiro::Camera {

class IMainCamera : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    virtual void Initialize(Engine::Ref<Kiro::Level::ILevel> levelCtrl) = 0;
};

}  // namespace Kiro::Camera

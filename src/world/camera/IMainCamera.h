#pragma once
// The run's camera.

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace Kiro::Level {
class ILevel;
}

namespace Kiro::CameraControl {

class IMainCamera : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Once per run, after the wave: keeps the level and starts following the boat.
    virtual void Initialize(Engine::Ref<Level::ILevel> levelCtrl) = 0;
};

}  // namespace Kiro::CameraControl

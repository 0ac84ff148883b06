#pragma once
// The run's level service: its speed and how far the speed curve has come. Only what the core's
// scrollers and effects read is declared so far; the level controller completes it.

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace ZUB_Core::Types {
class FloatVariable;
}

namespace Kiro::Level {

class ILevel : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// World units per second; read by everything that scrolls.
    virtual Engine::Ref<ZUB_Core::Types::FloatVariable> CurrentLevelSpeed() = 0;
    /// 0..1: how far the speed curve has advanced.
    virtual float SpeedCurveLerp() = 0;
    /// Below 1 while the run recovers after a revive.
    virtual float ReviveSpeedMultiplier() = 0;
};

}  // namespace Kiro::Level

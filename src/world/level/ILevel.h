#pragma once
// The run's level service, as far as the game core reads it; the level controller implements it.

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace ZUB_Core::Types {
class FloatVariable;
}
namespace Engine {
class Object;
}
namespace Kiro::Gameplay {
class GameplayData;
}
namespace Kiro::Spawner {
class GameplaySpawner;
class DistanceHighscoreSpawner;
}  // namespace Kiro::Spawner
namespace Kiro::Boat {
class BoatController;
}
namespace Kiro::Wave {
class IWave;
}
namespace Kiro::Enemies {
class BossController;
}

namespace Kiro::Level {

class ILevel : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Distance of the run so far, in world units.
    virtual float CurrentTotalDistance() = 0;
    // What the scrollers and effects read. Until the level controller overrides them they describe a
    // level standing still: no speed asset, the curve at its start, no revive slow-down.
    /// World units per second; read by everything that scrolls.
    virtual Engine::Ref<ZUB_Core::Types::FloatVariable> CurrentLevelSpeed() { return {}; }
    /// 0..1: how far the speed curve has advanced.
    virtual float SpeedCurveLerp() { return 0; }
    /// Below 1 while the run recovers after a revive.
    virtual float ReviveSpeedMultiplier() { return 1; }
    /// Called by the game flow once the level root has been instantiated.
    virtual void Initialize() {}
    // What the course reads: the spawners, the section, the curve time, the boss bookkeeping.
    virtual Engine::Ref<Boat::BoatController> BoatCtrl() { return {}; }
    virtual Engine::Ref<Spawner::GameplaySpawner> Spawner() { return {}; }
    virtual Engine::Ref<Spawner::DistanceHighscoreSpawner> HighscoreSpawner() { return {}; }
    /// The current run section.
    virtual Engine::Ref<Gameplay::GameplayData> Data() { return {}; }
    /// Where the boat drops the rider into the wave.
    virtual Engine::Ref<Engine::Object> PlayerDropOffPos() { return {}; }
    /// Seconds of speed-curve time.
    virtual float CurrentTime() { return 0; }
    virtual bool IsBossFight() { return false; }
    virtual Engine::Ref<Enemies::BossController> CurrentBoss() { return {}; }
    virtual Engine::Ref<Wave::IWave> WaveCtrl() { return {}; }
    /// A segment the rider has entered hands over its sequence index.
    virtual void SetCurrentSequenceIndex(int /*currentSequenceIndex*/) {}
};

}  // namespace Kiro::Level

#pragma once
// The run's level service: the shared speed, the run model's figures, the current section and the
// level's parts (boat, spawners, loader, pool). The level controller implements it and files it while
// the level is enabled.
//
// Every member has a body that describes a level standing still (no parts, no speed asset, the curve at
// its start, no revive slow-down), so that a stand-in in a test overrides only what it needs.

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Object;
}
namespace ZUB_Core::Types {
class FloatVariable;
}
namespace ZUB::Pool {
class PoolManager;
}
namespace Kiro::Gameplay {
class GameplayData;
}
namespace Kiro::Boat {
class BoatController;
}
namespace Kiro::Spawner {
class GameplaySpawner;
class DistanceHighscoreSpawner;
}  // namespace Kiro::Spawner
namespace Kiro::Enemies {
class BossController;
}
namespace Kiro::Wave {
class IWave;
}

namespace Kiro::Level {

class LevelLoader;

class ILevel : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    virtual Engine::Ref<Kiro::Boat::BoatController> BoatCtrl() { return {}; }
    /// World units per second; read by everything that scrolls.
    virtual Engine::Ref<ZUB_Core::Types::FloatVariable> CurrentLevelSpeed() { return {}; }
    /// The segment spawner.
    virtual Engine::Ref<Kiro::Spawner::GameplaySpawner> Spawner() { return {}; }
    virtual Engine::Ref<Kiro::Level::LevelLoader> LevelLoader() { return {}; }
    virtual Engine::Ref<Kiro::Spawner::DistanceHighscoreSpawner> HighscoreSpawner() { return {}; }
    /// The level speed over the section's start speed; 1 at the start of a run.
    virtual float CurrentSpeedMultiplier() { return 1; }
    /// The current section.
    virtual Engine::Ref<Kiro::Gameplay::GameplayData> Data() { return {}; }
    /// Distance of the run so far, in world units.
    virtual float CurrentTotalDistance() { return 0; }
    /// Where the boat drops the rider; object spawners offset new objects from its x.
    virtual Engine::Ref<Engine::Object> PlayerDropOffPos() { return {}; }
    /// Seconds of curve time.
    virtual float CurrentTime() { return 0; }
    virtual bool IsBossFight() { return false; }
    virtual bool IsLevelRunning() { return false; }
    virtual Engine::Ref<Kiro::Enemies::BossController> CurrentBoss() { return {}; }
    /// 0..1: how far the speed curve has advanced.
    virtual float SpeedCurveLerp() { return 0; }
    /// Below 1 while the run recovers after a revive.
    virtual float ReviveSpeedMultiplier() { return 1; }
    virtual Engine::Ref<Kiro::Wave::IWave> WaveCtrl() { return {}; }
    virtual Engine::Ref<ZUB::Pool::PoolManager> PoolCtrl() { return {}; }

    /// Switches the run to its next section (the tutorial section is followed by the current one).
    virtual void GoToNextGameplay() {}
    virtual void SetTotalDistance(float /*value*/) {}
    virtual void SetIsLevelRunning(bool /*value*/) {}
    virtual void SetCurrentSequenceIndex(int /*currentSequenceIndex*/) {}
    /// How many of the section's difficulty thresholds the speed for the current curve time has reached.
    virtual int GetCurrentDifficultyIndex() { return 0; }

    /// Boss bookkeeping: a boss makes itself current when it is enabled and is cleared when it is beaten
    /// or released; while one is current, object spawners create nothing and a section switch waits.
    virtual void SetBoss(Engine::Ref<Kiro::Enemies::BossController> /*bossCtrl*/) {}
    virtual void ActivateBossFight(bool /*value*/) {}
    virtual void RemoveBoss() {}

    /// Prepares a run; called by the game flow once the level root has been instantiated.
    virtual void Initialize() {}
};

}  // namespace Kiro::Level

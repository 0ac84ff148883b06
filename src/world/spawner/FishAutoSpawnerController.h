#pragma once
// An object spawner that chooses its fish only when it fires: by its height band (sky, wave, under water)
// and by how far the run has gone.

#include "engine/assets/Fields.h"
#include "world/spawner/ObjectSpawner.h"

namespace Kiro::Gameplay {
class GameplayFishSettings;
struct FishUnlockData;
}  // namespace Kiro::Gameplay
namespace Kiro::Pickup::Fish {
class FishData;
}

namespace Kiro::Spawner {

enum class FishSpawnType : int { BaseFish = 0, SpecialFish = 1, EpicFish = 2 };
REFLECT_ENUM(FishSpawnType, BaseFish = 0, SpecialFish = 1, EpicFish = 2)

class FishAutoSpawnerController : public ObjectSpawner {
public:
    void Describe(Engine::Fields& fields) override;
    void SetSpawnerData() override;

    /// The fish drawn for this spawner's band and the run's distance, or none.
    Engine::Ref<Pickup::Fish::FishData> GetUnlockedFishData();
    Engine::Ref<Gameplay::GameplayFishSettings> GetFishSettings();
    float GetFishProbability(const Gameplay::FishUnlockData& unlockData);

    FishSpawnType currentFishType = FishSpawnType::BaseFish;
};

}  // namespace Kiro::Spawner

/*
 * Fills the inherited spawn data with a fish drawn at random at the moment the data is asked for.
 * The fish type selects one of the section's settings, the spawner's height selects a band within
 * them, and the run's distance sets the weight of each fish in that band. When no fish comes out
 * of the draw, childData keeps its earlier content.
 */
#include "world/spawner/FishAutoSpawnerController.h"

#include "core/game/GameplayData.h"
#include "creatures/pickups/FishData.h"
#include "engine/time/Random.h"
#include "world/level/ILevel.h"
#include "world/wave/IWave.h"

namespace Kiro::Spawner {

REGISTER_COMPONENT(FishAutoSpawnerController, "Kiro.Spawner.FishAutoSpawnerController");

void FishAutoSpawnerController::Describe(Engine::Fields& fields) {
    ObjectSpawner::Describe(fields);
    fields.Optional(FIELD(currentFishType));
}

void FishAutoSpawnerController::SetSpawnerData() {
    FindLevel();
    auto fish = GetUnlockedFishData();
    if (!fish) return;
    childData = Segment::ChildData(fish, object().ParentRef(), object().Position(), object().Rotation(),
                                   object().LocalScale());
}

Engine::Ref<Gameplay::GameplayFishSettings> FishAutoSpawnerController::GetFishSettings() {
    auto section = LevelCtrl() ? LevelCtrl()->Data() : nullptr;
    if (!section) return {};
    switch (currentFishType) {
        case FishSpawnType::EpicFish:
            return section->fishSettingsEpic;
        case FishSpawnType::SpecialFish:
            return section->fishSettingsSpecial;
        default:
            return section->fishSettingsBase;
    }
}

float FishAutoSpawnerController::GetFishProbability(const Gameplay::FishUnlockData& unlockData) {
    auto settings = GetFishSettings();
    const float distance = LevelCtrl() ? LevelCtrl()->CurrentTotalDistance() : 0;
    return unlockData.GetProbablity(distance, settings ? settings->fishMaxDistance : 0);
}

Engine::Ref<Pickup::Fish::FishData> FishAutoSpawnerController::GetUnlockedFishData() {
    auto settings = GetFishSettings();
    if (!settings) return {};
    auto wave = LevelCtrl() ? LevelCtrl()->WaveCtrl() : nullptr;
    const float h = wave ? wave->WaveHeight() : 0;
    const float y = object().Position().y;
    // Both limits belong to the wave band: a y of exactly h or exactly 0 counts as on the wave.
    // Without a wave h is 0, which leaves only y = 0 for that band.
    const auto& band = y > h   ? settings->allFishInSkyData
                       : y < 0 ? settings->allFishUnderWaterData
                               : settings->allFishOnWaveData;
    float sum = 0;
    for (const auto& entry : band.unlockedFish) sum += GetFishProbability(entry);
    const float r = sum * Engine::Random::Value();
    float start = 0;
    // Each fish owns a stretch of the sum as long as its weight. With weights 1, 0 and 3 and r =
    // 2.5, the first covers 0 to 1, the second is skipped and the third, covering 1 to 4, is
    // taken.
    for (const auto& entry : band.unlockedFish) {
        const float w = GetFishProbability(entry);
        if (w > 0 && start <= r && r < start + w) return entry.fishData;
        start += w;
    }
    // An empty band or one with only zero weights ends here.
    return {};
}

}  // namespace Kiro::Spawner

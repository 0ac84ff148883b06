#pragma once
// One section of a run (beach, shipwreck, volcano, tutorial): its names, wave height, speed model,
// segment rhythm, fish settings and difficulty thresholds, and three counters that persist.

#include <string>
#include <vector>

#include "core/audio/AudioData.h"
#include "core/save/ISaveLoadReset.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/render/ArtTexture.h"
#include "engine/render/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Curve.h"
#include "world/spawner/LevelHighScoreData.h"

namespace Kiro::Segment {
class SegmentObjectData;
}
namespace Kiro::Pickup::Fish {
class FishData;
}

namespace Kiro::Gameplay {

enum class GameplayZoneType : int { Beach = 0, Shipwreck = 1, Volcano = 2, Tutorial = 3 };
REFLECT_ENUM(GameplayZoneType, Beach = 0, Shipwreck = 1, Volcano = 2, Tutorial = 3)

/// The save document's entry for one section.
struct GameplaySaveData {
    int basicSegmentStartIndex = 0;
    int playThroughCounter = 0;
    int currentNameIndex = 0;
    void Describe(Engine::Fields& fields);
};

/// One fish that may appear, weighted by how far the run has come.
struct FishUnlockData {
    Engine::Color probabilityColor;  // preview only
    Engine::Ref<Pickup::Fish::FishData> fishData;
    /// Weight over the distance ratio 0..1; clamped to 0..1.
    Engine::Curve fishLockCurve;
    float probabilityPreview = 0;  // preview only

    void Describe(Engine::Fields& fields);
    /// The weight 0..100 at that distance; 0 when the total distance is not positive.
    float GetProbablity(float currentDistance, float totalDistance) const;
    void UpdateFishData(float currentDistance, float totalDistance);
};

struct FishSpawnerData {
    std::vector<FishUnlockData> unlockedFish;
    void Describe(Engine::Fields& fields);
    void UpdateFishData(float currentDistance, float totalDistance);
};

class GameplayFishSettings : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLoaded() override;
    /// Preview of every entry at `fishSpawningProbabilityPreview` metres.
    void UpdateFishUnlockData();

    int fishSpawningProbabilityPreview = 0;
    float fishMaxDistance = 3000;  // metres at which the curves end
    FishSpawnerData allFishInSkyData;
    FishSpawnerData allFishOnWaveData;
    FishSpawnerData allFishUnderWaterData;
};

class GameplayData : public Engine::DataAsset, public Save::ISaveLoadReset<GameplaySaveData> {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLoaded() override;

    GameplaySaveData Save() override;
    /// Negative counters become 0, a name index past the names becomes 0.
    void Load(const GameplaySaveData& data) override;
    void ResetToDefault() override;

    /// The run leaves this section: one more pass, and the next display name.
    void SetGameplayPassed();

    GameplayZoneType zoneType = GameplayZoneType::Beach;
    std::vector<std::string> allLevelNames;
    bool randomizeSeed = false;
    int randomSeed = 0;
    float levelWaveHeight = 9.24f;  // world units
    Audio::MusicData levelAudio;
    /// Played when the run enters this section.
    Audio::MusicData sfxTransitionAudio;
    float levelStartTime = 0;  // seconds of curve time
    float startSpeed = 8;      // world units per second
    float maxSpeed = 16;
    float maxTimeScale = 2;
    float maxOutSpeedAfter = 120;  // seconds
    Engine::Curve speedCurve;
    /// The wave's ambience loop.
    Audio::AudioData sfxWaveAtmo;
    Engine::Ref<Segment::SegmentObjectData> skyBackground;
    Engine::Ref<Segment::SegmentObjectData> underwaterBackground;
    /// The section's own water and barrel, each a whole texture drawn over the wave's material as it is:
    /// the water repeats along the wave's body, so it cannot be a part of an atlas page.
    Engine::Ref<Engine::ArtTexture> waveTexture;
    Engine::Ref<Engine::ArtTexture> barrelTexture;
    /// Placed at the start of the run and while the rider waits on the boat.
    Engine::Ref<Segment::SegmentObjectData> segmentForLevelStart;
    bool spawnSegmentsRandom = true;
    glm::vec2 spawnChillSegmentEveryNth{0, 0};
    glm::vec2 spawnSpecialSegmentEveryNth{0, 0};
    glm::vec2 spawnBlockerSegmentAfterEveryNth{0, 0};  // seconds
    // The segment pools.
    std::vector<Engine::Ref<Segment::SegmentObjectData>> fishCollectSegmentsToSpawn;
    std::vector<Engine::Ref<Segment::SegmentObjectData>> chillSegmentsToSpawn;
    std::vector<Engine::Ref<Segment::SegmentObjectData>> basicSegmentsToSpawn;
    std::vector<Engine::Ref<Segment::SegmentObjectData>> specialSegmentsToSpawn;
    std::vector<Engine::Ref<Segment::SegmentObjectData>> blockerSegmentsToSpawn;
    std::vector<Engine::Ref<Segment::SegmentObjectData>> transitionSegmentsToSpawn;
    Engine::Ref<GameplayFishSettings> fishSettingsBase;
    Engine::Ref<GameplayFishSettings> fishSettingsSpecial;
    Engine::Ref<GameplayFishSettings> fishSettingsEpic;
    /// The difficulty is the number of entries whose y the speed has reached.
    std::vector<glm::vec2> difficultyRanges;
    /// The section's high-score markers, nearest first.
    std::vector<Level::LevelHighScoreData> allHighscores;

    // Saved.
    int basicSegmentStartIndex = 0;
    int playThroughCounter = 0;
    int currentNameIndex = 0;
};

}  // namespace Kiro::Gameplay

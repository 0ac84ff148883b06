/*
 * Binds the section and fish settings to their asset fields, checks them once they are loaded, and
 * copies a section's three counters to and from the save record. The fish weights flow downwards:
 * the fish settings hand their preview distance to three spawner lists, these pass it to their
 * entries, and an entry evaluates its curve and stores the result with a colour. Load,
 * ResetToDefault and SetGameplayPassed leave the name index inside the list of names, or at 0 when
 * that list is empty. Load compares against that list, so the section's asset fields must be read
 * before its save record is applied.
 */
#include "core/game/GameplayData.h"

#include <algorithm>
#include <cmath>

#include "creatures/pickups/FishData.h"
#include "meta/economy/ContentCheck.h"
#include "world/segment/SegmentObjectData.h"

namespace Kiro::Gameplay {

REGISTER_DATA(GameplayData, "Kiro.Gameplay.GameplayData");
REGISTER_DATA(GameplayFishSettings, "Kiro.Gameplay.GameplayFishSettings");

void GameplaySaveData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(basicSegmentStartIndex));
    fields.Optional(FIELD(playThroughCounter));
    fields.Optional(FIELD(currentNameIndex));
}

void FishUnlockData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(probabilityColor));
    fields.Optional(FIELD(fishData));
    // The curve is the sole source of the weight in GetProbablity, and the one field here that is
    // Required.
    fields.Required(FIELD(fishLockCurve));
    fields.Optional(FIELD(probabilityPreview));
}

float FishUnlockData::GetProbablity(float currentDistance, float totalDistance) const {
    // Written as a negated comparison so that a NaN length is turned away too.
    if (!(totalDistance > 0)) return 0;  // no ratio without a length
    // The ratio is not limited here: 1500 of 3000 metres evaluates the curve at 0.5, but 4500 of
    // 3000 evaluates it at 1.5, past its documented 0..1 range.
    float v = fishLockCurve.Evaluate(currentDistance / totalDistance);
    // std::clamp would pass a NaN through and turn an infinity into an ordinary looking 0 or 100,
    // so both are caught first. A finite 0.25 ends as 25, and 1.7 ends as 100.
    if (!std::isfinite(v)) return 0;
    return std::clamp(v, 0.0f, 1.0f) * 100.0f;
}

void FishUnlockData::UpdateFishData(float currentDistance, float totalDistance) {
    probabilityPreview = GetProbablity(currentDistance, totalDistance);
    // Reads the preview stored just above, so the order matters: red for a weight of 0, green for
    // anything over it.
    probabilityColor = probabilityPreview <= 0 ? Engine::Color{1, 0, 0, 1} : Engine::Color{0, 1, 0, 1};
}

void FishSpawnerData::Describe(Engine::Fields& fields) { fields.Optional(FIELD(unlockedFish)); }

void FishSpawnerData::UpdateFishData(float currentDistance, float totalDistance) {
    for (auto& fish : unlockedFish) fish.UpdateFishData(currentDistance, totalDistance);
}

void GameplayFishSettings::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(fishSpawningProbabilityPreview));
    fields.Optional(FIELD(fishMaxDistance));
    fields.Optional(FIELD(allFishInSkyData));
    fields.Optional(FIELD(allFishOnWaveData));
    fields.Optional(FIELD(allFishUnderWaterData));
}

void GameplayFishSettings::OnLoaded() {
    // A length of 0 or below would make GetProbablity return 0 for every fish of these settings.
    if (!(fishMaxDistance > 0)) Meta::RefuseContent(*this, "fishMaxDistance", "must be above 0");
}

void GameplayFishSettings::UpdateFishUnlockData() {
    // All three lists are evaluated at this one distance, so their previews can be compared with
    // each other.
    const auto current = static_cast<float>(fishSpawningProbabilityPreview);
    allFishOnWaveData.UpdateFishData(current, fishMaxDistance);
    allFishUnderWaterData.UpdateFishData(current, fishMaxDistance);
    allFishInSkyData.UpdateFishData(current, fishMaxDistance);
}

void GameplayData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(zoneType));
    fields.Optional(FIELD(allLevelNames));
    fields.Optional(FIELD(randomizeSeed));
    fields.Optional(FIELD(randomSeed));
    fields.Optional(FIELD(levelWaveHeight));
    fields.Optional(FIELD(levelAudio));
    fields.Optional(FIELD(sfxTransitionAudio));
    fields.Optional(FIELD(levelStartTime));
    fields.Optional(FIELD(startSpeed));
    fields.Optional(FIELD(maxSpeed));
    fields.Optional(FIELD(maxTimeScale));
    fields.Optional(FIELD(maxOutSpeedAfter));
    fields.Optional(FIELD(speedCurve));
    fields.Optional(FIELD(sfxWaveAtmo));
    fields.Optional(FIELD(skyBackground));
    fields.Optional(FIELD(underwaterBackground));
    fields.Optional(FIELD(waveTexture));
    fields.Optional(FIELD(barrelTexture));
    fields.Optional(FIELD(segmentForLevelStart));
    fields.Optional(FIELD(spawnSegmentsRandom));
    fields.Optional(FIELD(spawnChillSegmentEveryNth));
    fields.Optional(FIELD(spawnSpecialSegmentEveryNth));
    fields.Optional(FIELD(spawnBlockerSegmentAfterEveryNth));
    fields.Optional(FIELD(fishCollectSegmentsToSpawn));
    fields.Optional(FIELD(chillSegmentsToSpawn));
    fields.Optional(FIELD(basicSegmentsToSpawn));
    fields.Optional(FIELD(specialSegmentsToSpawn));
    fields.Optional(FIELD(blockerSegmentsToSpawn));
    fields.Optional(FIELD(transitionSegmentsToSpawn));
    fields.Optional(FIELD(fishSettingsBase));
    fields.Optional(FIELD(fishSettingsSpecial));
    fields.Optional(FIELD(fishSettingsEpic));
    fields.Optional(FIELD(difficultyRanges));
    fields.Optional(FIELD(allHighscores));
    // The counters of GameplaySaveData, described as State, apart from the authored settings
    // above.
    fields.State(FIELD(basicSegmentStartIndex));
    fields.State(FIELD(playThroughCounter));
    fields.State(FIELD(currentNameIndex));
}

void GameplayData::OnLoaded() {
    if (!(levelWaveHeight > 0)) Meta::RefuseContent(*this, "levelWaveHeight", "must be above 0");
    // The speed model divides by it.
    if (!(maxOutSpeedAfter > 0)) Meta::RefuseContent(*this, "maxOutSpeedAfter", "must be above 0");
    // Equal speeds pass, which gives a section of constant speed: 8 and 8 is accepted, 8 and 7 is
    // refused.
    if (maxSpeed < startSpeed) Meta::RefuseContent(*this, "maxSpeed", "must not be below startSpeed");
}

GameplaySaveData GameplayData::Save() {
    // Filled by position, so this order must match the declaration order in GameplaySaveData; all
    // three are ints, and a swap would still compile.
    return {basicSegmentStartIndex, playThroughCounter, currentNameIndex};
}

void GameplayData::Load(const GameplaySaveData& data) {
    basicSegmentStartIndex = std::max(0, data.basicSegmentStartIndex);
    playThroughCounter = std::max(0, data.playThroughCounter);
    currentNameIndex = data.currentNameIndex;
    // The list of names can be shorter than when the record was written: a saved index of 3 with
    // three names left falls back to 0.
    if (currentNameIndex < 0 || currentNameIndex >= static_cast<int>(allLevelNames.size()))
        currentNameIndex = 0;
}

void GameplayData::ResetToDefault() {
    basicSegmentStartIndex = 0;
    playThroughCounter = 0;
    currentNameIndex = 0;
}

void GameplayData::SetGameplayPassed() {
    playThroughCounter += 1;
    currentNameIndex += 1;
    // Wraps to the first name: three names give 0, 1, 2, 0. With no names the index stays 0, while
    // the pass counter keeps counting.
    if (currentNameIndex >= static_cast<int>(allLevelNames.size())) currentNameIndex = 0;
}

}  // namespace Kiro::Gameplay

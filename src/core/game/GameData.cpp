/*
 * Describes the global game settings together with the player's progress, checks loaded content,
 * and moves the progress to and from a save record. Save, Load and ResetToDefault cover the same
 * ten fields, so a new saved field has to be added to all three and to both Describe methods.
 * Prices, volumes and the other settings are never touched by them.
 */
#include "core/game/GameData.h"

#include <cmath>

#include "meta/economy/ContentCheck.h"

namespace Kiro::Game {

REGISTER_DATA(GameData, "Kiro.Game.GameData");

namespace {
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0; }
}  // namespace

void GameSaveData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(isSfxOn));
    fields.Optional(FIELD(isMusicOn));
    fields.Optional(FIELD(isMetaKiroTutorialPlayed));
    fields.Optional(FIELD(isMetaChestTutorialPlayed));
    fields.Optional(FIELD(isOnWaveTutorialPlayed));
    fields.Optional(FIELD(isFastForwardMaximizedTutorialPlayed));
    fields.Optional(FIELD(isFastForwardMaximumUnlocked));
    fields.Optional(FIELD(totalPlaytime));
    fields.Optional(FIELD(highScoreDistance));
    fields.Optional(FIELD(numberOfRounds));
}

void GameData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(frameRate));
    fields.Optional(FIELD(allReviveData));
    fields.Optional(FIELD(revivePlayerInvincibleTime));
    fields.Optional(FIELD(reviveScreenVolume));
    fields.Optional(FIELD(reviveSpeedMultiplier));
    fields.Optional(FIELD(reviveTimeToFullSpeed));
    fields.Optional(FIELD(pauseScreenVolume));
    fields.Optional(FIELD(fastForwardStartPrice));
    fields.Optional(FIELD(fastForwardStartDistance));
    fields.Optional(FIELD(fastForwardMaxPrice));
    fields.Optional(FIELD(fastForwardMaxDistance));
    fields.Optional(FIELD(xpPerMeter));
    fields.Optional(FIELD(enemyWarningMeterPrefab));
    fields.Optional(FIELD(enemyWarningDuration));
    fields.Optional(FIELD(enemyWarningDisableAtScreenDist));
    fields.Optional(FIELD(underWaterFreqCenter));
    fields.Optional(FIELD(underWaterOctaveRange));
    fields.Optional(FIELD(underWaterFrequencyGain));
    fields.Optional(FIELD(termsURL));
    fields.Optional(FIELD(privacyURL));
    fields.Optional(FIELD(supportURL));
    // From here on the fields are the ones that GameSaveData also carries.
    fields.Optional(FIELD(isSfxOn));
    fields.Optional(FIELD(isMusicOn));
    fields.Optional(FIELD(isMetaKiroTutorialPlayed));
    fields.Optional(FIELD(isMetaChestTutorialPlayed));
    fields.Optional(FIELD(isOnWaveTutorialPlayed));
    fields.Optional(FIELD(isFastForwardMaximizedTutorialPlayed));
    fields.Optional(FIELD(isFastForwardMaximumUnlocked));
    fields.Optional(FIELD(totalPlaytime));
    fields.Optional(FIELD(highScoreDistance));
    fields.Optional(FIELD(numberOfRounds));
}

void GameData::OnLoaded() {
    // A frame rate of 1 is accepted and 0 is refused. For reviveTimeToFullSpeed, 0 is still valid
    // and only values below it are refused.
    if (frameRate < 1) Meta::RefuseContent(*this, "frameRate", "must be at least 1");
    if (reviveTimeToFullSpeed < 0)
        Meta::RefuseContent(*this, "reviveTimeToFullSpeed", "must not be negative");
}

GameSaveData GameData::Save() {
    // Values are matched by position, so this order must follow GameSaveData. The first seven are
    // all flags, and swapping two of them would compile without complaint.
    return {isSfxOn,
            isMusicOn,
            isMetaKiroTutorialPlayed,
            isMetaChestTutorialPlayed,
            isOnWaveTutorialPlayed,
            isFastForwardMaximizedTutorialPlayed,
            isFastForwardMaximumUnlocked,
            totalPlaytime,
            highScoreDistance,
            numberOfRounds};
}

// Overwrites all ten progress fields. Flags are taken as they are, while the numbers are
// corrected, so a damaged record cannot bring in a negative distance or playtime.
void GameData::Load(const GameSaveData& data) {
    isSfxOn = data.isSfxOn;
    isMusicOn = data.isMusicOn;
    isMetaKiroTutorialPlayed = data.isMetaKiroTutorialPlayed;
    isMetaChestTutorialPlayed = data.isMetaChestTutorialPlayed;
    isOnWaveTutorialPlayed = data.isOnWaveTutorialPlayed;
    isFastForwardMaximizedTutorialPlayed = data.isFastForwardMaximizedTutorialPlayed;
    isFastForwardMaximumUnlocked = data.isFastForwardMaximumUnlocked;
    totalPlaytime = NonNegative(data.totalPlaytime);
    highScoreDistance = NonNegative(data.highScoreDistance);
    // A stored count of -4 becomes 0.
    numberOfRounds = data.numberOfRounds > 0 ? data.numberOfRounds : 0;
}

// Changes only the values in memory; a later Save call is what carries them into a record.
void GameData::ResetToDefault() {
    totalPlaytime = 0;
    highScoreDistance = 0;
    numberOfRounds = 0;
    isMetaKiroTutorialPlayed = false;
    isMetaChestTutorialPlayed = false;
    isOnWaveTutorialPlayed = false;
    isFastForwardMaximizedTutorialPlayed = false;
    isFastForwardMaximumUnlocked = false;
    // The sound switches return to on, unlike the tutorial and unlock flags, which are cleared.
    isSfxOn = true;
    isMusicOn = true;
}

}  // namespace Kiro::Game

#pragma once
// The global settings, with the flags that persist (sound switches, tutorials played, play time,
// rounds). Its save record is the save document's `gameSaveData`.

#include <string>
#include <vector>

#include "core/game/ReviveData.h"
#include "core/save/ISaveLoadReset.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"

namespace Kiro::Game {

struct GameSaveData {
    bool isSfxOn = false;
    bool isMusicOn = false;
    bool isMetaKiroTutorialPlayed = false;
    bool isMetaChestTutorialPlayed = false;
    bool isOnWaveTutorialPlayed = false;
    bool isFastForwardMaximizedTutorialPlayed = false;
    bool isFastForwardMaximumUnlocked = false;
    float totalPlaytime = 0;      // seconds
    float highScoreDistance = 0;  // metres
    int numberOfRounds = 0;

    void Describe(Engine::Fields& fields);
};

class GameData : public Engine::DataAsset, public Save::ISaveLoadReset<GameSaveData> {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLoaded() override;

    GameSaveData Save() override;
    /// A play time or distance that is negative or not a number becomes 0; negative rounds become 0.
    void Load(const GameSaveData& data) override;
    void ResetToDefault() override;

    int frameRate = 60;
    /// The revive offers, by how often the rider was revived in the run; past its end the last one.
    std::vector<ReviveData> allReviveData;
    float revivePlayerInvincibleTime = 2;  // seconds
    float reviveScreenVolume = 0.5f;
    float reviveSpeedMultiplier = 0.5f;
    float reviveTimeToFullSpeed = 10;  // seconds
    float pauseScreenVolume = 0.2f;
    int fastForwardStartPrice = 50;       // coins
    int fastForwardStartDistance = 1000;  // metres
    int fastForwardMaxPrice = 100;        // coins
    int fastForwardMaxDistance = 3000;    // metres
    float xpPerMeter = 0.1f;
    Engine::TemplateRef enemyWarningMeterPrefab;
    float enemyWarningDuration = 3;                 // seconds of real time
    float enemyWarningDisableAtScreenDist = 0.65f;  // viewport fraction
    float underWaterFreqCenter = 8000;              // Hz
    float underWaterOctaveRange = 1;
    float underWaterFrequencyGain = 1;
    // The maker's pages and support inbox that the options screen opens.
    std::string termsURL = "https://example.com/terms";
    std::string privacyURL = "https://example.com/privacy";
    std::string supportURL = "support@example.com";  // a mail address

    // Saved.
    bool isSfxOn = false;
    bool isMusicOn = false;
    bool isMetaKiroTutorialPlayed = false;
    bool isMetaChestTutorialPlayed = false;
    bool isOnWaveTutorialPlayed = false;
    bool isFastForwardMaximizedTutorialPlayed = false;
    bool isFastForwardMaximumUnlocked = false;
    float totalPlaytime = 0;      // seconds of real time since the last reset
    float highScoreDistance = 0;  // metres
    int numberOfRounds = 0;
};

}  // namespace Kiro::Game

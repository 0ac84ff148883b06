#pragma once
// The catalogue of the game's sound effects, by what they are for. An entry without a recipe is skipped
// when played, so the catalogue can name sounds before they are written.

#include <vector>

#include "core/audio/AudioData.h"
#include "engine/assets/DataAsset.h"

namespace Kiro::Audio {

class SfxData : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    // Boosters and modifiers.
    AudioData sfxFastForwardActivate, sfxFastForwardActive, sfxFastForwardDeactivate, sfxShieldActivate,
        sfxShieldDeactivate, sfxModifierPopUp;
    // Chests.
    AudioData sfxBentoComplete, sfxBentoCooking, sfxBentoOpen, sfxBentoSlotsFull, sfxBentoDiscard,
        sfxBentoRewardCountUp, sfxBentoRewardSpawn, sfxBentoRewardPopEffect, sfxBentoRewardChestDespawn,
        sfxBentoRewardShardsComplete;
    // Buttons.
    AudioData sfxKiroButtonMale, sfxKiroButtonFemale, sfxOkButton, sfxCancelButton, sfxBackButton,
        sfxBuyButton;
    // Transitions and counters.
    AudioData sfxSwooshIn, sfxSwooshOut, sfxCountUpCoins, sfxCountUpXps;
    // Result screen.
    AudioData sfxResultCheers, sfxResultChestDrop, sfxResultNumberPop, sfxResultHighScorePop,
        sfxResultLetterPop, sfxResultContinuePop, sfxResultContinuePressed;
    // Gear screen.
    AudioData sfxGearsTogglePressed, sfxGearsCharacterChanged, sfxGearsEquip;
    std::vector<AudioData> sfxGearsEquipCheersMale, sfxGearsEquipCheersFemale;
    // The rider's wave sound, and how its group's filter and level follow the ride.
    AudioData sfxPlayerWaveKiro;
    float sfxPlayerWaveKiroFreq = 5000;  // hertz, "KiroFreq"
    float sfxPlayerWaveKiroMinDb = -20;  // "KiroVol" at rest
    float sfxPlayerWaveKiroMaxDb = 2;    // "KiroVol" at full vertical speed
    // The rider.
    AudioData sfxPlayerHitWaterSplash, sfxPlayerJumpOutOfWaterSplash, sfxPlayerSplashForDivingIn,
        sfxPlayerSplashForDivingOut, sfxPlayerUnderwaterLoop;
    std::vector<AudioData> sfxPlayerAllHurtsMale, sfxPlayerAllHurtsFemale, sfxPlayerAllCheersMale,
        sfxPlayerAllCheersFemale;
    AudioData sfxPlayerGlide, sfxPlayerRampUp, sfxPlayerAirAtmoLoop, sfxPlayerRunningLoop,
        sfxPlayerOnRailLoop, sfxPlayerOnRailJumpOn, sfxPlayerMagnetTimedOut;

    /// One entry of a list, drawn from the shared random source; nullptr for an empty list.
    static const AudioData* Pick(const std::vector<AudioData>& entries);
};

}  // namespace Kiro::Audio

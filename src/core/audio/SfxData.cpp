/*
 * Lists the catalogue's sounds for the content reader and draws random entries from its lists. The
 * entries are plain data: playing one means handing its address to a sound service, which skips it
 * if it names no recipe.
 */
#include "core/audio/SfxData.h"

#include "engine/time/Random.h"

namespace Kiro::Audio {

// A sound added to the class needs a line here too. Without it content cannot set the member,
// which then keeps an empty clip and stays silent when played.
void SfxData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(sfxFastForwardActivate));
    fields.Optional(FIELD(sfxFastForwardActive));
    fields.Optional(FIELD(sfxFastForwardDeactivate));
    fields.Optional(FIELD(sfxShieldActivate));
    fields.Optional(FIELD(sfxShieldDeactivate));
    fields.Optional(FIELD(sfxModifierPopUp));
    fields.Optional(FIELD(sfxBentoComplete));
    fields.Optional(FIELD(sfxBentoCooking));
    fields.Optional(FIELD(sfxBentoOpen));
    fields.Optional(FIELD(sfxBentoSlotsFull));
    fields.Optional(FIELD(sfxBentoDiscard));
    fields.Optional(FIELD(sfxBentoRewardCountUp));
    fields.Optional(FIELD(sfxBentoRewardSpawn));
    fields.Optional(FIELD(sfxBentoRewardPopEffect));
    fields.Optional(FIELD(sfxBentoRewardChestDespawn));
    fields.Optional(FIELD(sfxBentoRewardShardsComplete));
    fields.Optional(FIELD(sfxKiroButtonMale));
    fields.Optional(FIELD(sfxKiroButtonFemale));
    fields.Optional(FIELD(sfxOkButton));
    fields.Optional(FIELD(sfxCancelButton));
    fields.Optional(FIELD(sfxBackButton));
    fields.Optional(FIELD(sfxBuyButton));
    fields.Optional(FIELD(sfxSwooshIn));
    fields.Optional(FIELD(sfxSwooshOut));
    fields.Optional(FIELD(sfxCountUpCoins));
    fields.Optional(FIELD(sfxCountUpXps));
    fields.Optional(FIELD(sfxResultCheers));
    fields.Optional(FIELD(sfxResultChestDrop));
    fields.Optional(FIELD(sfxResultNumberPop));
    fields.Optional(FIELD(sfxResultHighScorePop));
    fields.Optional(FIELD(sfxResultLetterPop));
    fields.Optional(FIELD(sfxResultContinuePop));
    fields.Optional(FIELD(sfxResultContinuePressed));
    fields.Optional(FIELD(sfxGearsTogglePressed));
    fields.Optional(FIELD(sfxGearsCharacterChanged));
    fields.Optional(FIELD(sfxGearsEquip));
    // The cheers and hurts are lists of variants meant for Pick, while the other sounds are single
    // entries.
    fields.Optional(FIELD(sfxGearsEquipCheersMale));
    fields.Optional(FIELD(sfxGearsEquipCheersFemale));
    fields.Optional(FIELD(sfxPlayerWaveKiro));
    fields.Optional(FIELD(sfxPlayerWaveKiroFreq));
    // These limits concern "KiroVol", which SfxController also sets when it mutes and unmutes, so
    // the value written last is the one that holds.
    fields.Optional(FIELD(sfxPlayerWaveKiroMinDb));
    fields.Optional(FIELD(sfxPlayerWaveKiroMaxDb));
    fields.Optional(FIELD(sfxPlayerHitWaterSplash));
    fields.Optional(FIELD(sfxPlayerJumpOutOfWaterSplash));
    fields.Optional(FIELD(sfxPlayerSplashForDivingIn));
    fields.Optional(FIELD(sfxPlayerSplashForDivingOut));
    fields.Optional(FIELD(sfxPlayerUnderwaterLoop));
    fields.Optional(FIELD(sfxPlayerAllHurtsMale));
    fields.Optional(FIELD(sfxPlayerAllHurtsFemale));
    fields.Optional(FIELD(sfxPlayerAllCheersMale));
    fields.Optional(FIELD(sfxPlayerAllCheersFemale));
    fields.Optional(FIELD(sfxPlayerGlide));
    fields.Optional(FIELD(sfxPlayerRampUp));
    fields.Optional(FIELD(sfxPlayerAirAtmoLoop));
    fields.Optional(FIELD(sfxPlayerRunningLoop));
    fields.Optional(FIELD(sfxPlayerOnRailLoop));
    fields.Optional(FIELD(sfxPlayerOnRailJumpOn));
    fields.Optional(FIELD(sfxPlayerMagnetTimedOut));
}

// The result points into the list, so the list must outlive it and stay unchanged while it is
// used. SfxController::Play ignores nullptr, so the result of an empty list can be passed straight
// on.
const AudioData* SfxData::Pick(const std::vector<AudioData>& entries) {
    if (entries.empty()) return nullptr;
    // The upper bound must be exclusive for the index to stay in range: with three entries the
    // call is Range(0, 3) and the draw is 0, 1 or 2.
    return &entries[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(entries.size())))];
}

REGISTER_DATA(SfxData, "Kiro.Audio.SfxData");

}  // namespace Kiro::Audio

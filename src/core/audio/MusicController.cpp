/*
 * Plays music on two sources, so that one piece can fade in while another fades out. Play clears
 * the old fades and starts Load, which waits for the clip, records the piece in currentMusicData
 * and starts it directly or through FadeIn and FadeOut. currentAudioSourceIndex tells which source
 * is in charge, and FadeOut flips it once the outgoing piece is silent. Muting and the underwater
 * effect set mixer parameters instead, so they leave the source volumes to the fades.
 */
#include "core/audio/MusicController.h"

#include <cmath>
#include <limits>

#include "core/audio/AudioOptions.h"
#include "core/services/ServiceLocator.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/Mixer.h"
#include "engine/device/Log.h"
#include "engine/tween/Tween.h"

namespace Kiro::Audio {

using namespace Engine;

namespace {
// The smallest positive float: FadeIn therefore waits until the volume equals its target exactly,
// and FadeOut until it is practically zero.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

bool IsGain(MixerParameter param) { return param == MixerParameter::MusicFreqGain; }
}  // namespace

void MusicController::Describe(Fields& fields) {
    fields.Optional(FIELD(mixer));
    fields.Optional(FIELD(defaultVolume));
    fields.State(FIELD(currentAudioSourceIndex));
}

void MusicController::OnCreate() {
    eventCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Kiro::Events::IEvent>();
    gameCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Kiro::Game::IGame>();
    allAudioSources = object().GetComponents<AudioSource>();
    currentAudioSourceIndex = 0;
}

void MusicController::OnEnable() {
    if (eventCtrl)
        eventCtrl->AudioMusicOptionChanged().Subscribe(this, &MusicController::OnMusicOptionChanged);
    // DisableUnderwaterEffect writes these four values back, so they must be read while the mixer
    // is not muffled.
    freqCenterDefault = GetMixerValue(MixerParameter::MusicCenterFreq);
    octaveRangeDefault = GetMixerValue(MixerParameter::MusicOctaveRange);
    frequencyGainDefault = GetMixerValue(MixerParameter::MusicFreqGain);
    cutOffFreqDefault = GetMixerValue(MixerParameter::MusicCutOffFreq);
}

void MusicController::OnDisable() {
    if (eventCtrl)
        eventCtrl->AudioMusicOptionChanged().Unsubscribe(this, &MusicController::OnMusicOptionChanged);
    currentMusicData.reset();
    for (AudioSource* s : allAudioSources) {
        if (!s || !s->Clip()) continue;
        Tween::Kill(*s);
        s->Stop();
        Clear(*s);
    }
}

AudioSource* MusicController::Source(int index) const {
    // With a single source and index 0, Current() is that source, while Other() asks for index 1
    // and gets nullptr.
    if (index < 0 || index >= static_cast<int>(allAudioSources.size())) return nullptr;
    return allAudioSources[static_cast<std::size_t>(index)];
}

void MusicController::Clear(AudioSource& source) {
    source.SetClip(ClipPtr{});
    source.loop = false;
    source.volume = 0;
}

void MusicController::FadeSource(AudioSource& source, float to, float duration) {
    // The running tween has to go first, or its next step would overwrite the volume set here.
    if (duration <= 0) {
        Tween::Kill(source);
        source.volume = to;
        return;
    }
    AudioSource* s = &source;
    Tween::To<float>(
        source, [s] { return s->volume; }, [s](float v) { s->volume = v; }, to, duration)
        .Unscaled();
}

void MusicController::Play(const MusicData* musicData, bool loop, bool fadeIn, bool crossFade) {
    if (!musicData || !musicData->HasValidAudio()) return;
    AudioSource* current = Current();
    AudioSource* other = Other();
    if (!current) {
        Log::Warning("MusicController needs two AudioSources on its object");
        return;
    }
    // A new piece takes over every fade: a fade still running would pull the new piece's volume, and the
    // spare source of a cross-fade cut short would go on playing the piece that was coming in.
    StopAllRoutines();
    for (AudioSource* s : {current, other})
        if (s) Tween::Kill(*s);
    if (other && other->Clip()) {
        other->Stop();
        Clear(*other);
    }
    // In a cross-fade the old piece keeps playing, because FadeOut still has to lower it.
    // Otherwise it stops here, before the new clip is loaded.
    if (!crossFade && current->IsPlaying()) {
        current->Stop();
        Clear(*current);
    }
    StartRoutine(Load(*musicData, loop, fadeIn, crossFade, musicData->fadeDuration));
}

// The entry is taken by value because the routine runs on after Play has returned, when the
// caller's pointer may no longer be valid.
Routine MusicController::Load(MusicData musicData, bool loop, bool fadeIn, bool crossFade, float fadeTime) {
    const ClipRef& ref = musicData.audio;
    // No hold is kept: the clip stays while it is played (the source keeps a share), and the library
    // lets it go once neither the screen nor the run after it plays it.
    ClipPtr clip;
    if (ref.State() == ClipRef::LoadState::None) clip = co_await ref.LoadUnheld();
    co_await Until{[ref] { return ref.State() != ClipRef::LoadState::Loading; }};
    if (!clip) clip = ref.Loaded();
    if (!clip) co_return;  // the recipe's fault is logged by its load

    // Set only once the clip is there, so a recipe that fails to load leaves the previous piece
    // recorded.
    currentMusicData = musicData;
    AudioSource* current = Current();
    AudioSource* other = Other();
    // fadeIn is tested first and wins if both flags are set. A cross-fade without a second source
    // ends in the plain start below.
    if (fadeIn) {
        current->SetClip(clip);
        current->loop = loop;
        StartRoutine(FadeIn(musicData.volume, fadeTime));
    } else if (crossFade && other) {
        other->SetClip(clip);
        other->loop = loop;
        StartRoutine(FadeOut(fadeTime));
        co_await FadeIn(musicData.volume, fadeTime);
    } else {
        current->SetClip(clip);
        current->loop = loop;
        current->volume = musicData.volume;
        current->Play();
    }
    co_await Until{[this] { return !Current() || !Current()->IsPlaying(); }};
}

Routine MusicController::FadeIn(float endVolume, float duration) {
    // During a cross-fade the other source holds the new clip. If FadeOut has already flipped the
    // index, the other source is the emptied old one and Current() holds the new clip, so the
    // incoming piece is found either way. The pointer is kept, so a later flip does not change the
    // target.
    AudioSource* target = Other() && Other()->Clip() ? Other() : Current();
    if (!target) co_return;
    target->volume = 0;
    target->Play();
    FadeSource(*target, endVolume, duration);
    co_await Until{[target, endVolume] { return std::abs(target->volume - endVolume) < Epsilon; }};
}

Routine MusicController::FadeOut(float duration) {
    AudioSource* current = Current();
    if (!current) co_return;
    FadeSource(*current, 0, duration);
    co_await Until{[current] { return current->volume <= Epsilon; }};
    current->Stop();
    Clear(*current);
    // Cross-fading from source 0, source 1 holds a clip and the index becomes 1 - 0 = 1. When the
    // other source is empty, as after a plain fade-out, the index stays.
    if (Other() && Other()->Clip()) currentAudioSourceIndex = 1 - currentAudioSourceIndex;
}

void MusicController::Stop(const MusicData* musicData, bool fadeOut) {
    if (!currentMusicData) return;
    AudioSource* current = Current();
    if (!current) return;
    if (fadeOut) {
        // Without an entry the recorded piece's own time counts: Stop(nullptr, true) on a piece
        // with fadeDuration 2 fades for two seconds.
        StartRoutine(FadeOut(musicData ? musicData->fadeDuration : currentMusicData->fadeDuration));
    } else {
        Tween::Kill(*current);
        current->Stop();
        Clear(*current);
    }
}

// Points at the controller's own copy, so compare entries with ==, not by address. The next piece
// overwrites the copy and OnDisable discards it, so the pointer should not be kept.
const MusicData* MusicController::GetCurrentMusicData() {
    return currentMusicData ? &*currentMusicData : nullptr;
}

void MusicController::SetVolume(float targetVolume, float fadeDuration) {
    if (AudioSource* current = Current()) FadeSource(*current, targetVolume, fadeDuration);
}

void MusicController::ResetVolume(float fadeDuration) {
    if (currentMusicData) SetVolume(currentMusicData->volume, fadeDuration);
}

void MusicController::Mute() { Mixer::Current().SetFloat(MusicVolumeParam, Engine::Audio::MutedDb); }

void MusicController::Unmute() {
    // The player's switch has the last word, so calling this while music is off changes nothing.
    if (AudioOptionsSource::Current().isMusicOn) Mixer::Current().SetFloat(MusicVolumeParam, defaultVolume);
}

void MusicController::UpdateVolume() {
    if (AudioOptionsSource::Current().isMusicOn)
        Unmute();
    else
        Mute();
}

// Unmute reads the stored option again, so the option must already hold its new value when this
// event is raised.
void MusicController::OnMusicOptionChanged(bool isMusicOn) {
    if (isMusicOn)
        Unmute();
    else
        Mute();
}

void MusicController::EnableUnderwaterEffect() {
    AudioOptions options = AudioOptionsSource::Current();
    SetMixerValue(MixerParameter::MusicCenterFreq, options.underWaterFreqCenter);
    SetMixerValue(MixerParameter::MusicCutOffFreq, options.underWaterFreqCenter);
    SetMixerValue(MixerParameter::MusicOctaveRange, options.underWaterOctaveRange);
    SetMixerValue(MixerParameter::MusicFreqGain, options.underWaterFrequencyGain);
}

void MusicController::DisableUnderwaterEffect() {
    ResetMixerValue(MixerParameter::MusicCenterFreq);
    ResetMixerValue(MixerParameter::MusicCutOffFreq);
    ResetMixerValue(MixerParameter::MusicOctaveRange);
    ResetMixerValue(MixerParameter::MusicFreqGain);
}

void MusicController::SetMixerValue(MixerParameter param, float value) {
    std::string_view name = MixerParameterName(param);
    if (name.empty()) return;
    // The mixer's peak filter takes decibels; the game speaks of the band's level as a ratio.
    Mixer::Current().SetFloat(name, IsGain(param) ? Engine::Audio::GainToDb(value) : value);
}

float MusicController::GetMixerValue(MixerParameter param) {
    float value = 0;
    // A parameter that the mixer does not expose reads as 1 for the gain, meaning an unchanged
    // band, and as 0 for the others.
    if (!Mixer::Current().GetFloat(MixerParameterName(param), value)) return IsGain(param) ? 1.0f : 0.0f;
    return IsGain(param) ? Engine::Audio::DbToGain(value) : value;
}

void MusicController::ResetMixerValue(MixerParameter param) {
    switch (param) {
        case MixerParameter::MusicCenterFreq:
            SetMixerValue(param, freqCenterDefault);
            return;
        case MixerParameter::MusicCutOffFreq:
            SetMixerValue(param, cutOffFreqDefault);
            return;
        case MixerParameter::MusicOctaveRange:
            SetMixerValue(param, octaveRangeDefault);
            return;
        case MixerParameter::MusicFreqGain:
            SetMixerValue(param, frequencyGainDefault);
            return;
    }
    Log::Warning("the parameter {} can not be reset.", static_cast<int>(param));
}

REGISTER_COMPONENT(MusicController, "Kiro.Audio.MusicController");

}  // namespace Kiro::Audio

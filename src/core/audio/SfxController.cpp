/*
 * Plays sound effects on two sources chosen by the loop flag. Play checks the entry and starts
 * Load, which waits for the clip and then plays it as a one-shot or as the source's own clip.
 * Pausing the level or leaving for the meta screens stops both sources. Muting works on two mixer
 * parameters, so it does not stop sounds or change their source volumes.
 */
#include "core/audio/SfxController.h"

#include "core/audio/AudioOptions.h"
#include "core/services/ServiceLocator.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/Mixer.h"
#include "engine/device/Log.h"

namespace Kiro::Audio {

using namespace Engine;

void SfxController::Describe(Fields& fields) {
    fields.Optional(FIELD(data));
    fields.Optional(FIELD(mixer));
    fields.Optional(FIELD(mixerEffect));
    fields.Optional(FIELD(defaultVolume));
    fields.Optional(FIELD(defaultEffectVolume));
}

void SfxController::OnCreate() {
    allAudioSources = object().GetComponents<AudioSource>();
    eventCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Kiro::Events::IEvent>();
    gameCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Kiro::Game::IGame>();
}

void SfxController::OnEnable() {
    if (!eventCtrl) return;
    // Stop also takes the clip off the source, so a loop does not resume after the pause: it has
    // to be played again.
    eventCtrl->LevelPaused().Subscribe(this, &SfxController::StopBoth);
    eventCtrl->GoToMetaPressed().Subscribe(this, &SfxController::StopBoth);
    eventCtrl->AudioSfxOptionChanged().Subscribe(this, &SfxController::OnSfxOptionChanged);
}

void SfxController::OnDisable() {
    if (!eventCtrl) return;
    eventCtrl->LevelPaused().Unsubscribe(this, &SfxController::StopBoth);
    eventCtrl->GoToMetaPressed().Unsubscribe(this, &SfxController::StopBoth);
    eventCtrl->AudioSfxOptionChanged().Unsubscribe(this, &SfxController::OnSfxOptionChanged);
}

AudioSource* SfxController::Source(bool loop) const {
    // With only one source on the object, Source(true) is nullptr, and both Load and Stop then
    // return without doing anything for loops.
    std::size_t index = loop ? 1 : 0;
    return index < allAudioSources.size() ? allAudioSources[index] : nullptr;
}

void SfxController::Play(const AudioData* audioData, bool loop, bool playOneShot) {
    if (!audioData || !audioData->HasValidAudio()) return;
    StartRoutine(Load(*audioData, loop, playOneShot));
}

// The entry is copied into the routine, so the caller's pointer need only be valid during the call
// to Play.
Routine SfxController::Load(AudioData audioData, bool loop, bool playOneShot) {
    if (playOneShot && loop) {
        Log::Warning("Audios playing as one shot can't be looped.");
        co_return;
    }
    const ClipRef& ref = audioData.audio;
    // No hold is kept: the clip stays while it is played (the source keeps a share), and the library
    // lets it go once neither the screen nor the run after it plays it.
    ClipPtr clip;
    if (ref.State() == ClipRef::LoadState::None) clip = co_await ref.LoadUnheld();
    co_await Until{[ref] { return ref.State() != ClipRef::LoadState::Loading; }};
    if (!clip) clip = ref.Loaded();
    AudioSource* source = Source(loop);
    if (!clip || !source) co_return;
    // A one-shot carries its volume with it and leaves the source's clip, loop flag and volume as
    // they are. A single play replaces all three on the same source.
    if (playOneShot) {
        source->PlayOneShot(clip, audioData.volume);
    } else {
        source->SetClip(clip);
        source->loop = loop;
        source->volume = audioData.volume;
        source->Play();
    }
    co_await Until{[source] { return !source->IsPlaying(); }};
}

void SfxController::Stop(bool loop) {
    AudioSource* source = Source(loop);
    if (!source) return;
    source->Stop();
    source->SetClip(ClipPtr{});
    source->loop = false;
}

void SfxController::StopBoth() {
    Stop(false);
    Stop(true);
}

void SfxController::Mute() {
    Mixer::Current().SetFloat(SFXVolumeParam, Engine::Audio::MutedDb);
    Mixer::Current().SetFloat(SFXEffectVolumeParam, Engine::Audio::MutedDb);
}

void SfxController::Unmute() {
    if (!AudioOptionsSource::Current().isSfxOn) return;
    Mixer::Current().SetFloat(SFXVolumeParam, defaultVolume);
    Mixer::Current().SetFloat(SFXEffectVolumeParam, defaultEffectVolume);
}

void SfxController::UpdateVolume() {
    if (AudioOptionsSource::Current().isSfxOn)
        Unmute();
    else
        Mute();
}

// The flag is ignored in favour of the stored option, which must therefore be updated before the
// event is raised.
void SfxController::OnSfxOptionChanged(bool /*isSfxOn*/) { UpdateVolume(); }

REGISTER_COMPONENT(SfxController, "Kiro.Audio.SfxController");

}  // namespace Kiro::Audio

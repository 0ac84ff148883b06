/*
 * Plays clips on the AudioSource of its own object and follows the game's pause, leave-level and
 * sound-option events. OnCreate looks up the services and the source, and OnEnable and OnDisable
 * pair the subscriptions. Play and PlayOneShot both start the Load routine, which waits for the
 * clip and only then touches the source, so sound may begin some frames after the call.
 */
#include "core/audio/AudioController.h"

#include "core/audio/AudioOptions.h"
#include "core/services/ServiceLocator.h"
#include "engine/audio/Mixer.h"

namespace Kiro::Audio {

using namespace Engine;

void AudioController::Describe(Fields& /*fields*/) {}

void AudioController::OnCreate() {
    gameCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Kiro::Game::IGame>();
    sfxCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<ISfx>();
    eventCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Kiro::Events::IEvent>();
    audioSource = object().GetComponent<AudioSource>();
}

void AudioController::OnEnable() {
    if (eventCtrl) {
        eventCtrl->LevelPaused().Subscribe(this, &AudioController::OnLevelPaused);
        eventCtrl->LevelUnpaused().Subscribe(this, &AudioController::OnLevelUnpaused);
        eventCtrl->GoToMetaPressed().Subscribe(this, &AudioController::OnGoToMeta);
        eventCtrl->AudioSfxOptionChanged().Subscribe(this, &AudioController::OnSfxOptionChanged);
    }
    // Applies the option as it stands now, since a change made while this component was disabled
    // sent it no event.
    OnSfxOptionChanged(AudioOptionsSource::Current().isSfxOn);
}

void AudioController::OnDisable() {
    if (!eventCtrl) return;
    eventCtrl->LevelPaused().Unsubscribe(this, &AudioController::OnLevelPaused);
    eventCtrl->LevelUnpaused().Unsubscribe(this, &AudioController::OnLevelUnpaused);
    eventCtrl->GoToMetaPressed().Unsubscribe(this, &AudioController::OnGoToMeta);
    eventCtrl->AudioSfxOptionChanged().Unsubscribe(this, &AudioController::OnSfxOptionChanged);
}

void AudioController::Play(const AudioData* audioData, bool loop) {
    if (!audioData || !audioData->HasValidAudio() || !audioSource) return;
    StartRoutine(Load(*audioData, loop, false));
}

void AudioController::PlayOneShot(const AudioData* audioData) {
    if (!audioData || !audioData->HasValidAudio() || !audioSource) return;
    StartRoutine(Load(*audioData, false, true));
}

// Takes the data by value: the routine outlives the call that started it, and `ref` points into
// this copy.
Routine AudioController::Load(AudioData audioData, bool loop, bool oneShot) {
    const ClipRef& ref = audioData.audio;
    // No hold is kept: the clip stays while it is played (the source keeps a share), and the library
    // lets it go once neither the screen nor the run after it plays it.
    ClipPtr clip;
    // Only a clip nobody has asked for is loaded here. If another call is loading it already, the
    // wait below sees that load through and Loaded() then gives the clip.
    if (ref.State() == ClipRef::LoadState::None) clip = co_await ref.LoadUnheld();
    co_await Until{[ref] { return ref.State() != ClipRef::LoadState::Loading; }};
    if (!clip) clip = ref.Loaded();
    // A clip that failed to load ends the routine quietly, and the source keeps what it was
    // playing.
    if (!clip) co_return;
    if (oneShot) {
        // A one-shot carries its own volume and leaves the source's clip, volume and loop setting
        // alone.
        audioSource->PlayOneShot(clip, audioData.volume);
    } else {
        audioSource->volume = audioData.volume;
        audioSource->SetClip(clip);
        audioSource->loop = loop;
        audioSource->Play();
    }
}

void AudioController::Stop() {
    if (audioSource) audioSource->Stop();
    // Ends loads still waiting as well; otherwise one of them could start its sound after the
    // stop.
    StopAllRoutines();
}

void AudioController::SetPitch(float pitchValue) {
    if (audioSource) audioSource->pitch = pitchValue;
}

// Sets the value on the current mixer, not on this component's source, so it works without one.
void AudioController::SetMixerValue(std::string_view param, float value) {
    Mixer::Current().SetFloat(param, value);
}

void AudioController::OnLevelPaused() {
    if (audioSource) audioSource->Pause();
}

void AudioController::OnLevelUnpaused() {
    if (audioSource) audioSource->UnPause();
}

void AudioController::OnGoToMeta() {
    if (audioSource) audioSource->Stop();
}

void AudioController::OnSfxOptionChanged(bool isSfxOn) {
    // Muting leaves playback running, so a loop is heard again when the option is switched back
    // on.
    if (audioSource) audioSource->mute = !isSfxOn;
}

REGISTER_COMPONENT(AudioController, "Kiro.Audio.AudioController");

}  // namespace Kiro::Audio

/*
 * Turns the source's settings and calls into voices of the current Mixer and keeps their handles
 * in run. LoadOwnClip takes one hold on the clip and, when the load completes, starts a Play that
 * was waiting for it. StartClip and PlayOneShot ask the mixer for voices, and OnLateUpdate then
 * passes on later changes of volume, pitch, loop and mute. Code that only stops, pauses or asks
 * goes through CurrentOrNull and copes with there being no mixer, while code that starts a voice
 * uses Current.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Fields.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/device/Log.h"

namespace Engine {

REGISTER_COMPONENT(AudioSource, "Engine.AudioSource");

void AudioSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(clip));
    fields.Optional(FIELD(volume));
    fields.Optional(FIELD(pitch));
    fields.Optional(FIELD(loop));
    fields.Optional(FIELD(playOnAwake));
    fields.Optional(FIELD(mute));
    fields.Optional(FIELD(output));
    fields.Computed("IsPlaying", [this] { return IsPlaying(); });
    fields.Computed("time", [this] { return PlaybackTime(); });
}

int AudioSource::Group() const {
    int g = output.Index();
    if (g >= 0) return g;
    Log::Warning("{}: the mixer has no group \"{}\"; it plays through the top group", DebugName(),
                 output.Name());
    return 0;
}

// Takes at most one hold on the clip: requested stays set after the load is done, so enabling the
// source again does not load again, and OnDestroy or SetClip has exactly one hold to give back.
void AudioSource::LoadOwnClip() {
    if (clip.Empty() || run.current || run.requested) return;
    run.requested = true;
    // SetClip raises the counter too, so a late completion for an earlier clip no longer matches.
    // A first load has token 1; SetClip with another reference makes it 2 and the new load 3, and
    // the completion carrying 1 is dropped.
    std::uint32_t token = ++run.loadToken;
    ClipPtr ready = clip.Loaded();  // asked before the load, so that a fast synthesiser changes nothing
    auto request = clip.Load();
    if (ready) {
        run.current = std::move(ready);
        return;
    }
    request.OnComplete(this, [this, token](const ClipPtr& loaded) {
        if (token != run.loadToken) return;  // the clip was changed meanwhile
        run.current = loaded;
        if (run.playPending) {
            run.playPending = false;
            // A source disabled while its clip was loading keeps the clip but does not start it.
            if (loaded && IsActiveAndEnabled()) StartClip();
        }
    });
}

void AudioSource::StartClip() {
    Mixer& mixer = Mixer::Current();
    // The old voice fades out in its own slot while the new one starts in another, so a restart
    // does not click.
    mixer.StopVoice(run.voice);
    VoiceStart start;
    start.volume = Gain(1);
    start.pitch = pitch;
    start.loop = loop;
    start.paused = run.appPaused;
    start.group = Group();
    run.voice = mixer.Play(run.current, start);
    run.sentVolume = start.volume, run.sentPitch = pitch, run.sentLoop = loop, run.sentMute = mute;
}

void AudioSource::Play() {
    run.userPaused = false;
    if (!run.current) {
        if (clip.Empty()) return;
        // Set before the load so that its completion finds it. If the clip was ready, LoadOwnClip
        // fills run.current at once, the flag is taken back and the clip starts within this call.
        run.playPending = true;
        LoadOwnClip();
        if (!run.current) return;
        run.playPending = false;
    }
    StartClip();
}

void AudioSource::Stop() {
    run.playPending = false;
    run.userPaused = false;
    bool any = run.voice || !run.oneShots.empty();
    if (!any) return;
    if (Mixer* mixer = Mixer::CurrentOrNull()) {
        mixer->StopVoice(run.voice);
        for (auto& o : run.oneShots) mixer->StopVoice(o.voice);
    }
    run.voice = {};
    run.oneShots.clear();
}

void AudioSource::Pause() {
    run.userPaused = true;
    if (Mixer* mixer = Mixer::CurrentOrNull()) {
        mixer->PauseVoice(run.voice, true);
        for (auto& o : run.oneShots) mixer->PauseVoice(o.voice, true);
    }
}

void AudioSource::UnPause() {
    run.userPaused = false;
    if (Mixer* mixer = Mixer::CurrentOrNull()) {
        // The two reasons to pause are kept apart: lifting the user's pause leaves the voices
        // paused for as long as the application is.
        mixer->PauseVoice(run.voice, run.appPaused);
        for (auto& o : run.oneShots) mixer->PauseVoice(o.voice, run.appPaused);
    }
}

void AudioSource::PlayOneShot(ClipPtr oneShot, float volumeScale) {
    if (!oneShot) return;
    Mixer& mixer = Mixer::Current();
    VoiceStart start;
    start.volume = Gain(volumeScale);
    start.pitch = pitch;
    start.paused = run.appPaused || run.userPaused;
    start.group = Group();
    VoiceHandle v = mixer.Play(std::move(oneShot), start);
    // The scale is kept beside the handle so that SyncVoices can work out the gain anew: a scale
    // of 0.5 at volume 0.8 gives 0.4, and 0.2 once the volume drops to 0.4.
    if (v) run.oneShots.push_back({v, volumeScale});
}

void AudioSource::PlayOneShot(const ClipRef& oneShot, float volumeScale) {
    if (oneShot.Empty()) return;
    // Only a clip that was there before this call plays at once: a load never completes inside the call,
    // however fast the synthesiser is.
    if (ClipPtr ready = oneShot.Loaded()) {
        PlayOneShot(std::move(ready), volumeScale);
        return;
    }
    auto request = oneShot.Load();
    oneShot.Release();  // the hold of this load ends with it: the voice keeps its own share
    request.OnComplete(this, [this, volumeScale](const ClipPtr& loaded) {
        if (loaded && IsActiveAndEnabled()) PlayOneShot(loaded, volumeScale);
    });
}

bool AudioSource::IsPlaying() const {
    if (run.playPending) return true;
    const Mixer* mixer = Mixer::CurrentOrNull();
    if (!mixer) return false;
    if (run.userPaused || run.appPaused) return false;
    if (mixer->IsVoiceAlive(run.voice)) return true;
    for (auto& o : run.oneShots)
        if (mixer->IsVoiceAlive(o.voice)) return true;
    return false;
}

float AudioSource::PlaybackTime() const {
    const Mixer* mixer = Mixer::CurrentOrNull();
    if (mixer && mixer->IsVoiceAlive(run.voice)) return static_cast<float>(mixer->VoiceSeconds(run.voice));
    return 0;
}

void AudioSource::SetClip(ClipPtr newClip) {
    if (Mixer* mixer = Mixer::CurrentOrNull()) mixer->StopVoice(run.voice);
    run.voice = {};
    // The hold must go back before clip is overwritten below, because Release acts on the
    // reference that clip still names.
    if (run.requested) clip.Release();
    run.requested = false;
    ++run.loadToken;
    run.playPending = false;
    clip = {};
    run.current = std::move(newClip);
}

void AudioSource::SetClip(const ClipRef& ref) {
    SetClip(ClipPtr());
    clip = ref;
    LoadOwnClip();
}

void AudioSource::SyncVoices() {
    Mixer* mixer = Mixer::CurrentOrNull();
    if (!mixer) return;
    std::erase_if(run.oneShots, [&](auto& o) { return !mixer->IsVoiceAlive(o.voice); });
    // Commands go to the mixer only when a setting differs from what was last sent, not on every
    // frame.
    if (run.sentVolume == volume && run.sentPitch == pitch && run.sentLoop == loop && run.sentMute == mute)
        return;
    run.sentVolume = volume, run.sentPitch = pitch, run.sentLoop = loop, run.sentMute = mute;
    mixer->SetVoice(run.voice, Gain(1), pitch, loop);
    for (auto& o : run.oneShots) mixer->SetVoice(o.voice, Gain(o.scale), pitch, false);
}

void AudioSource::OnLateUpdate() {
    if (run.voice || !run.oneShots.empty()) SyncVoices();
}

void AudioSource::OnEnable() {
    LoadOwnClip();
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (run.requested && !clip.Empty()) clip.Release();
    run.requested = false;
}

void AudioSource::OnApplicationPause(bool paused) {
    run.appPaused = paused;
    if (Mixer* mixer = Mixer::CurrentOrNull()) {
        mixer->PauseVoice(run.voice, paused || run.userPaused);
        for (auto& o : run.oneShots) mixer->PauseVoice(o.voice, paused || run.userPaused);
    }
}

}  // namespace Engine

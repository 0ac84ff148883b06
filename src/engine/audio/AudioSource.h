#pragma once
// A sound that belongs to an object: a clip played (and looped) through a mixer group, with one-shots
// laid over it. The clip named in content loads itself when the source is first enabled; a Play before
// it has arrived starts it on arrival. Sources pause while the application is paused, and stop when
// their object is disabled.
//
//     AudioSource: {clip: engine-test/tune, loop: true, playOnAwake: true, output: Music, volume: 0.8}

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerGroupRef.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    ClipRef clip;
    float volume = 1;  // linear, 0..1
    float pitch = 1;   // playback rate: 2 is an octave up and twice as fast
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    MixerGroupRef output;  // empty: the mixer's top group

    /// Plays the clip from its start, ending what it played before.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip once over whatever the source plays, at `volumeScale` times its volume.
    void PlayOneShot(ClipPtr oneShot, float volumeScale = 1);
    /// The same for a recipe, played when it has loaded (at once if it has).
    void PlayOneShot(const ClipRef& oneShot, float volumeScale = 1);
    /// Something sounds, or is about to: the clip (not while paused) or a one-shot.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float PlaybackTime() const;

    /// Changes the clip; what it played stops.
    void SetClip(ClipPtr newClip);
    void SetClip(const ClipRef& ref);
    /// The clip as loaded; nullptr while it loads or when there is none.
    ClipPtr Clip() const { return run.current; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnLateUpdate() override;

    void LoadOwnClip();
    void StartClip();
    void SyncVoices();
    float Gain(float scale) const { return mute ? 0.0f : volume * scale; }
    int Group() const;

    /// What is playing now: run state, which a copy of the component does not take.
    struct Playback {
        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) = delete;

        ClipPtr current;
        bool requested = false;  // a hold on `clip` was taken
        std::uint32_t loadToken = 0;
        bool playPending = false;
        bool userPaused = false;
        bool appPaused = false;
        VoiceHandle voice;
        struct OneShot {
            VoiceHandle voice;
            float scale;
        };
        std::vector<OneShot> oneShots;
        float sentVolume = -1, sentPitch = 1;
        bool sentLoop = false, sentMute = false;
    };
    Playback run;
};

}  // namespace Engine

#pragma once
// The music service on two sources of its own object, so that a new piece can fade in while the old one
// fades out. Fades run in real time, so the pause screen's time scale of 0 does not hold them.
//
//     MusicController: {mixer: Music, defaultVolume: 0}    # with two AudioSources on the same object

#include <optional>
#include <vector>

#include "core/audio/IMusic.h"
#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerGroupRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Kiro::Audio {

class MusicController : public Engine::Component, public IMusic {
public:
    static constexpr const char* MusicVolumeParam = "MusicVolume";

    void Describe(Engine::Fields& fields) override;

    void Play(const MusicData* musicData, bool loop, bool fadeIn, bool crossFade) override;
    void Stop(const MusicData* musicData, bool fadeOut) override;
    const MusicData* GetCurrentMusicData() override;
    void SetVolume(float targetVolume, float fadeDuration) override;
    void ResetVolume(float fadeDuration) override;
    void Mute() override;
    void Unmute() override;
    void EnableUnderwaterEffect() override;
    void DisableUnderwaterEffect() override;
    void UpdateVolume() override;
    /// MusicFreqGain is a ratio of the band's level (1: unchanged); the others are hertz and octaves.
    void SetMixerValue(MixerParameter param, float value);
    void ResetMixerValue(MixerParameter param);
    /// The value of the exposed parameter as the game reads it (MusicFreqGain as a ratio).
    static float GetMixerValue(MixerParameter param);

    Engine::MixerGroupRef mixer;  // the music group
    float defaultVolume = 0;      // dB: "MusicVolume" while the music is on

    // Run state.
    std::vector<Engine::AudioSource*> allAudioSources;
    int currentAudioSourceIndex = 0;
    float freqCenterDefault = 0, octaveRangeDefault = 0, frequencyGainDefault = 1, cutOffFreqDefault = 0;

    Engine::AudioSource* Current() const { return Source(currentAudioSourceIndex); }
    Engine::AudioSource* Other() const { return Source(1 - currentAudioSourceIndex); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::AudioSource* Source(int index) const;
    void OnMusicOptionChanged(bool isMusicOn);
    Engine::Routine Load(MusicData musicData, bool loop, bool fadeIn, bool crossFade, float fadeTime);
    Engine::Routine FadeIn(float endVolume, float duration);
    Engine::Routine FadeOut(float duration);
    void FadeSource(Engine::AudioSource& source, float to, float duration);
    static void Clear(Engine::AudioSource& source);

    std::optional<MusicData> currentMusicData;
    Engine::Ref<Kiro::Game::IGame> gameCtrl;
    Engine::Ref<Kiro::Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Audio

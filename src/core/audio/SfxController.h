#pragma once
// The sound-effect service on two sources of its own object: index 0 for one-shots and single plays,
// index 1 for loops.
//
//     SfxController: {data: audio/sfx, mixer: SFX, mixerEffect: Kiro, defaultVolume: 0, defaultEffectVolume:
//     0}

#include <vector>

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerGroupRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Kiro::Audio {

class SfxController : public Engine::Component, public ISfx {
public:
    static constexpr const char* SFXVolumeParam = "SFXVolume";
    static constexpr const char* SFXEffectVolumeParam = "KiroVol";

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<SfxData> Data() override { return data; }
    void Play(const AudioData* audioData, bool loop, bool playOneShot) override;
    void Stop(bool loop) override;
    void Mute() override;
    void Unmute() override;
    void UpdateVolume() override;

    Engine::Ref<SfxData> data;
    Engine::MixerGroupRef mixer;        // the effects group
    Engine::MixerGroupRef mixerEffect;  // the rider's wave sound
    float defaultVolume = 0;            // dB: "SFXVolume" while effects are on
    float defaultEffectVolume = 0;      // dB: "KiroVol" while effects are on

    std::vector<Engine::AudioSource*> allAudioSources;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Routine Load(AudioData audioData, bool loop, bool playOneShot);
    void StopBoth();
    void OnSfxOptionChanged(bool isSfxOn);
    Engine::AudioSource* Source(bool loop) const;

    Engine::Ref<Kiro::Events::IEvent> eventCtrl;
    Engine::Ref<Kiro::Game::IGame> gameCtrl;
};

}  // namespace Kiro::Audio

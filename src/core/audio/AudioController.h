#pragma once
// A sound that belongs to one object (an attack hum, a laser, the rider's wave loop), on the object's own
// source: it pauses with the level, stops when the run is left and follows the effects option.
//
//     AudioSource: {output: Kiro}
//     AudioController: {}

#include "core/audio/AudioData.h"
#include "core/audio/ISfx.h"
#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Kiro::Audio {

class AudioController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Play(const AudioData* audioData, bool loop);
    void PlayOneShot(const AudioData* audioData);
    /// Also drops every sound still loading, so none starts later.
    void Stop();
    void SetPitch(float pitchValue);
    /// Sets an exposed parameter of the mixer that the source plays through ("KiroVol", "KiroFreq").
    void SetMixerValue(std::string_view param, float value);
    Engine::AudioSource* AudioSrc() const { return audioSource; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Routine Load(AudioData audioData, bool loop, bool oneShot);
    void OnLevelPaused();
    void OnLevelUnpaused();
    void OnGoToMeta();
    void OnSfxOptionChanged(bool isSfxOn);

    Engine::AudioSource* audioSource = nullptr;
    Engine::Ref<ISfx> sfxCtrl;
    Engine::Ref<Kiro::Events::IEvent> eventCtrl;
    Engine::Ref<Kiro::Game::IGame> gameCtrl;
};

}  // namespace Kiro::Audio

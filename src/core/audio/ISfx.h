#pragma once
// The sound-effect service: plays catalogue entries on one source for one-shots and single plays and one
// for loops, muted by the player's option.

#include "core/audio/AudioData.h"
#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace Kiro::Audio {

class SfxData;

class ISfx : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    virtual Engine::Ref<SfxData> Data() = 0;
    virtual void Play(const AudioData* audioData, bool loop, bool playOneShot) = 0;
    virtual void Stop(bool loop) = 0;
    virtual void Mute() = 0;
    virtual void Unmute() = 0;
    virtual void UpdateVolume() = 0;
};

}  // namespace Kiro::Audio

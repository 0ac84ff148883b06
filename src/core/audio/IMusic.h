#pragma once
// The music service: one piece at a time, faded and cross-faded, muted by the player's option and
// muffled under water.

#include "core/audio/AudioData.h"
#include "core/services/IGameService.h"

namespace Kiro::Audio {

class IMusic : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    virtual void Play(const MusicData* musicData, bool loop, bool fadeIn, bool crossFade) = 0;
    virtual void Stop(const MusicData* musicData, bool fadeOut) = 0;
    /// The music last started (also after it was stopped); nullptr before any.
    virtual const MusicData* GetCurrentMusicData() = 0;
    /// Fades the playing source's volume (0..1) over real seconds.
    virtual void SetVolume(float targetVolume, float fadeDuration) = 0;
    virtual void ResetVolume(float fadeDuration) = 0;
    virtual void Mute() = 0;
    virtual void Unmute() = 0;
    virtual void EnableUnderwaterEffect() = 0;
    virtual void DisableUnderwaterEffect() = 0;
    virtual void UpdateVolume() = 0;
};

}  // namespace Kiro::Audio

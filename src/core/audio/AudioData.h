#pragma once
// Sound entries as content names them: a recipe and the volume its source plays at; music adds the
// seconds over which it fades in and out.

#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"

namespace Kiro::Audio {

struct AudioData {
    Engine::ClipRef audio;  // empty, or naming no recipe: the entry is skipped
    float volume = 1;       // source volume, 0..1
    void Describe(Engine::Fields& fields);
    /// Names a recipe that exists.
    bool HasValidAudio() const { return audio.IsValid(); }
    friend bool operator==(const AudioData&, const AudioData&) = default;
};

struct MusicData : AudioData {
    float fadeDuration = 1;  // seconds
    void Describe(Engine::Fields& fields);
    friend bool operator==(const MusicData&, const MusicData&) = default;
};

/// The music group's filter parameters, exposed on the mixer under these names.
enum class MixerParameter {
    MusicCenterFreq = 0,
    MusicCutOffFreq = 1,
    MusicOctaveRange = 2,
    MusicFreqGain = 3
};

/// The exposed parameter's name; empty for a value outside the four.
std::string_view MixerParameterName(MixerParameter param);

}  // namespace Kiro::Audio

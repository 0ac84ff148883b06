/*
 * Ties the fields of sound and music entries to the content reader and gives each mixer parameter
 * its exposed name.
 */
#include "core/audio/AudioData.h"

namespace Kiro::Audio {

void AudioData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(audio));
    fields.Optional(FIELD(volume));
}

void MusicData::Describe(Engine::Fields& fields) {
    AudioData::Describe(fields);
    fields.Optional(FIELD(fadeDuration));
}

std::string_view MixerParameterName(MixerParameter param) {
    // Without a default case, a compiler can warn when a new enumerator has no name here.
    switch (param) {
        case MixerParameter::MusicCenterFreq:
            return "MusicCenterFreq";
        case MixerParameter::MusicCutOffFreq:
            return "MusicCutOffFreq";
        case MixerParameter::MusicOctaveRange:
            return "MusicOctaveRange";
        case MixerParameter::MusicFreqGain:
            return "MusicFreqGain";
    }
    return {};
}

}  // namespace Kiro::Audio

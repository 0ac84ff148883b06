#pragma once
// The mixer's layout, from a YAML file below assets/audio: a tree of groups, each with a volume and,
// where asked for, a low-pass and a peak filter, and the parameters that the game sets by name.
//
//     groups:
//       Master:                  # the one top group; sound leaves through it
//         volume: 0              # dB; -80 is silence
//         children:
//           Music:
//             volume: -8
//             lowpass: {cutoff: 22000, resonance: 0.7071}   # hertz (20000 and above: open), q
//             peak: {centre: 1000, octaves: 1, gain: 0}      # hertz, width between half-gain points, dB
//           SFX: {}
//     parameters:                # name: Group.property
//       MusicVolume: Music.volume
//       MusicCutOffFreq: Music.lowpass.cutoff
//       MusicCenterFreq: Music.peak.centre
//
// Properties: volume, lowpass.cutoff, lowpass.resonance, peak.centre, peak.octaves, peak.gain. A group
// name appears once in the whole tree.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DataNode;

enum class MixerProperty { Volume, CutOff, Resonance, Centre, Octaves, Gain };

struct MixerGroupLayout {
    std::string name;
    int parent = -1;  // index of the parent group; -1 for the top
    float volumeDb = 0;
    bool lowPass = false;
    float cutoff = 22000, resonance = 0.7071f;
    bool peak = false;
    float centre = 1000, octaves = 1, gainDb = 0;
};

struct MixerParameterLayout {
    std::string name;
    int group = 0;
    MixerProperty property = MixerProperty::Volume;
};

struct MixerLayout {
    std::vector<MixerGroupLayout> groups;  // parents before their children; the top first
    std::vector<MixerParameterLayout> parameters;

    /// Master with Music and SFX, and their volumes as MusicVolume and SFXVolume.
    static MixerLayout Default();
    /// Throws ContentError naming the file, line and field of a fault.
    static MixerLayout Parse(const DataNode& root);
    static MixerLayout Read(const std::string& file);
    int Find(std::string_view group) const;
};

/// Where a property's value is kept in range.
float ClampProperty(MixerProperty property, float value);

}  // namespace Engine

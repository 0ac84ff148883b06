#pragma once
// A sound recipe as read from its YAML file (the format is described in AudioClip.h). Reading checks
// everything, so that synthesis itself cannot fail on content.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class DataNode;
}

namespace Engine::Audio {

enum class Wave { Sine, Square, Saw, Triangle, Noise, Pink, Brown, Pluck };
enum class FilterType { None, LowPass, HighPass, BandPass };

struct Envelope {
    float attack = 0.005f, decay = 0, sustain = 1, release = 0.05f;  // seconds, and a level
};

struct Layer {
    Wave wave = Wave::Sine;
    bool fixedPitch = false;  // plays `pitchHz` whatever note is asked for
    float pitchHz = 261.63f;  // C4 when nothing is said
    float interval = 0;       // semitones above the played note
    float at = 0;             // seconds
    float duration = -1;      // seconds held; below 0: the note's own length
    float gainDb = 0;
    Envelope envelope;
    // A pitch glide: to a fixed pitch, or by semitones.
    bool sweep = false;
    bool sweepBy = false;
    float sweepToHz = 0, sweepSemitones = 0, sweepTime = 0.1f;
    FilterType filter = FilterType::None;
    float cutoff = 1000, cutoffTo = -1, filterTime = 0, resonance = 0.7071f;
    float duty = 0.5f;
    float fmRatio = 0, fmIndex = 0;
    float brightness = 0.5f;
    float driveDb = 0;
    float vibratoRate = 0, vibratoDepth = 0;  // hertz, cents
    float detune = 0;                         // cents
};

struct Delay {
    float time = 0, feedback = 0, mix = 0;
    bool Active() const { return time > 0 && mix > 0; }
};

struct Instrument {
    std::string name;
    std::vector<Layer> layers;
    float gate = 0.9f;
    float gainDb = 0;
};

struct NoteEvent {
    double beat = 0;    // quarter notes from the track's start
    double length = 1;  // quarter notes
    float hz = 0;       // 0: the instrument's own pitch (steps)
    float gain = 1;     // linear
};

struct Track {
    int instrument = 0;
    std::vector<NoteEvent> notes;  // one pass of the pattern
    double beats = 0;              // the pattern's length in quarter notes
    float gainDb = 0;
    float pan = 0;  // -1 left .. 1 right
};

struct Recipe {
    enum class Kind { Effect, Music };
    Kind kind = Kind::Effect;
    std::string file;
    float peakDb = -3;
    std::uint32_t seed = 1;
    Delay delay;
    // An effect.
    std::vector<Layer> layers;
    bool loop = false;
    float length = 0;  // seconds; 0 for its natural length
    // Music.
    float tempo = 120;
    int beatsPerBar = 4;
    int bars = 8;
    std::vector<Instrument> instruments;
    std::vector<Track> tracks;

    double LoopBeats() const { return static_cast<double>(bars) * beatsPerBar; }

    /// Throws ContentError naming the file, line and field of the first fault.
    static Recipe Parse(const DataNode& root);
    static Recipe Read(const std::string& file);
};

/// A note name ("C4", "F#5", "Bb3") as hertz; false when it is not one.
bool ParseNoteName(std::string_view text, float& hz);

}  // namespace Engine::Audio

#pragma once
// Sound: PCM at 48 kHz, mono or stereo, synthesised from a text recipe below assets/audio. A clip keeps
// its samples as 16-bit steps of its own peak, half the memory of float; the mixer converts as it mixes.
// A recipe is either an effect or a piece of music; the same recipe always gives the same samples.
//
// An effect is layers of sound mixed together:
//
//     effect:
//       peak: -3          # dBFS that the finished clip is scaled to (default -3)
//       seed: 1           # noise and plucks draw from this seed (default 1)
//       loop: false       # true: a loop of `length` seconds; what rings past its end wraps to the start
//       length: 0.8       # seconds (default: until every layer and the echo have died away)
//       delay: {time: 0.11, feedback: 0.3, mix: 0.25}  # an echo: seconds, share fed back, share heard
//       layers:
//         - wave: sine    # sine square saw triangle | noise pink brown | pluck (a plucked string)
//           pitch: E6     # a note (C4, F#5, Bb3) or hertz (default C4); noise has none
//           at: 0         # seconds from the start of the sound
//           duration: 0.1 # seconds the note is held before its release (default: attack + decay)
//           gain: 0       # dB
//           envelope: {attack: 0.005, decay: 0, sustain: 1, release: 0.05}  # seconds; sustain: 0..1
//           sweep: {to: B6, time: 0.08}   # glides the pitch to a note or hertz (or `by` semitones)
//           filter: {type: lowpass, cutoff: 2000, to: 400, time: 0.3, resonance: 0.7}
//                         # lowpass highpass bandpass; `to` and `time` sweep the cutoff
//           duty: 0.5     # square: the share of each cycle spent high
//           fm: {ratio: 3.5, index: 2}    # sine: modulated by a sine at ratio x pitch, fading with
//                                         # the envelope
//           brightness: 0.5               # pluck: 0 dull .. 1 bright
//           drive: 0                      # dB pushed into a soft clipper (distortion)
//           vibrato: {rate: 5, depth: 15} # hertz, cents
//           detune: 0                     # cents
//
// Music is instruments playing tracks of note patterns over a loop of whole bars:
//
//     music:
//       tempo: 112            # quarter notes per minute
//       beatsPerBar: 4        # quarter notes per bar
//       bars: 16              # the loop: the tune repeats after this many bars, without a seam
//       peak: -3
//       seed: 1
//       delay: {time: 0.402, feedback: 0.25, mix: 0.15}   # over the whole tune, looped with it
//       patterns:             # phrases that tracks use as @name
//         hook: "E5 8 G5 A5 4 G5 8 E5 C5 4 | D5 2 - 2"
//       instruments:          # one layer written inline, or `layers:` (a drum of noise and a tone)
//         lead: {wave: square, duty: 0.25,
//                envelope: {attack: 0.01, decay: 0.2, sustain: 0.6, release: 0.1}}
//         kick: {wave: sine, pitch: 150, sweep: {to: 45, time: 0.1}, duration: 0.3,
//                envelope: {decay: 0.3, sustain: 0}}
//       tracks:
//         - {instrument: lead, notes: "@hook @hook", gain: -6, pan: 0.2, transpose: 0}
//         - {instrument: kick, steps: "x...x...x...x...", step: 16}
//
// An instrument may also set `gate`, the share of each note's length that it is held (default 0.9), and
// `gain`. In an instrument, a layer without a `pitch` plays the track's note (`interval` semitones above
// it); a layer with one always plays that pitch, as drums do. A layer's own `duration` overrides the gate.
//
// Notes: a pitch (C4, F#3, Bb5, a chord C4+E4+G4) or a rest `-`, each followed by its length as a note
// value: 1 whole, 2 half, 4 quarter, 8, 16, 32; a dot adds half (4. is three eighths). A length carries on
// to the notes after it until another is given. `|` marks a bar line and must fall on one. `@name` plays
// a pattern. Steps: one character per step of the `step` note value: `x` a hit, `o` a soft hit, `.` or
// `-` nothing; `|` and `@name` as for notes. `notes` and `steps` may be a list of lines. A track shorter
// than the tune repeats, and must divide it. A fault names the recipe's file, line and field.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Request.h"

namespace Engine {

class DataNode;
class LoadContext;

class AudioClip {
public:
    /// `samples` interleaved when stereo, each within -1..1 (louder ones are clipped to the peak of 1).
    AudioClip(std::string name, int channels, std::span<const float> samples);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    std::size_t Frames() const { return pcm.size() / static_cast<std::size_t>(channels); }
    double Seconds() const;
    /// The samples as kept: each is `Pcm()[i] * Step()`.
    std::span<const std::int16_t> Pcm() const { return pcm; }
    float Step() const { return step; }
    /// The samples as floats (a copy), for measuring and writing.
    std::vector<float> Samples() const;
    /// Largest magnitude of any sample.
    float Peak() const;

private:
    std::string name;
    int channels;
    float step;  // what one step of `pcm` is worth
    std::vector<std::int16_t> pcm;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

/// A field that names a sound recipe below assets/audio, without its ending ("engine-test/coin").
class ClipRef {
public:
    enum class LoadState { None, Loading, Ready, Failed };

    ClipRef() = default;
    explicit ClipRef(std::string p) : path(std::move(p)) {}
    const std::string& Path() const { return path; }
    bool Empty() const { return path.empty(); }
    /// Names a recipe that exists.
    bool IsValid() const;

    /// Starts the synthesis, or joins the one under way, and takes a hold on the clip. Completes on a
    /// later frame, never inside the call; fails when the recipe has a fault (which is logged).
    Request<ClipPtr> Load() const;
    /// Drops a hold taken by Load.
    void Release() const;
    /// Loads as Load does without keeping a hold: the clip stays while it is played or looked up (see
    /// ClipLibrary::UnloadIdle), and whoever plays it keeps its own share.
    Request<ClipPtr> LoadUnheld() const;
    LoadState State() const;
    /// The clip once its load has completed; nullptr before.
    ClipPtr Loaded() const;

    void Load(const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string ToText() const { return path; }
    bool FromText(std::string_view text);
    friend bool operator==(const ClipRef&, const ClipRef&) = default;

private:
    std::string path;
};

}  // namespace Engine

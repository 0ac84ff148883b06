#pragma once
// Levels. The engine's sound runs at one rate; volumes in content and mixer parameters are decibels, where
// -80 dB (or less) is silence and 0 dB leaves a signal as it is.

#include <cmath>

namespace Engine::Audio {

constexpr int SampleRate = 48000;  // frames per second, everywhere: clips, mixer and device
constexpr float MutedDb = -80;

/// Linear gain of a level in dB; exactly 0 at MutedDb and below.
inline float DbToGain(float db) { return db <= MutedDb ? 0.0f : std::pow(10.0f, db / 20); }
/// Level in dB of a linear gain; MutedDb for silence.
inline float GainToDb(float gain) { return gain <= 1e-4f ? MutedDb : 20 * std::log10(gain); }

/// Hertz of a MIDI note number (69 is A4 at 440 Hz).
inline float NoteToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12); }

}  // namespace Engine::Audio

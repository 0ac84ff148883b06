#pragma once
// Clips made in code and measures of what the mixer plays.

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/Mixer.h"

namespace AudioTest {

inline Engine::ClipPtr Sine(float hz, float seconds, float amplitude) {
    std::vector<float> s(static_cast<std::size_t>(seconds * Engine::Audio::SampleRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude *
               static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / Engine::Audio::SampleRate));
    return std::make_shared<Engine::AudioClip>("sine", 1, std::move(s));
}

inline Engine::ClipPtr Constant(float value, float seconds) {
    return std::make_shared<Engine::AudioClip>(
        "constant", 1,
        std::vector<float>(static_cast<std::size_t>(seconds * Engine::Audio::SampleRate), value));
}

/// `seconds` of the mixer's interleaved stereo output.
inline std::vector<float> Render(Engine::Mixer& mixer, float seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * Engine::Audio::SampleRate) * 2);
    mixer.Render(out);
    return out;
}

/// Every `stride`-th sample from `offset`: one channel of interleaved sound.
inline std::vector<float> Channel(std::span<const float> s, int channels = 2, int offset = 0) {
    std::vector<float> out;
    for (std::size_t i = static_cast<std::size_t>(offset); i < s.size();
         i += static_cast<std::size_t>(channels))
        out.push_back(s[i]);
    return out;
}

inline float Peak(std::span<const float> s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

inline float Rms(std::span<const float> s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

/// The largest jump between neighbouring samples of one channel.
inline float MaxStep(std::span<const float> s) {
    float m = 0;
    for (std::size_t i = 1; i < s.size(); ++i) m = std::max(m, std::abs(s[i] - s[i - 1]));
    return m;
}

/// Sign changes per second: how bright a sound is.
inline float Crossings(const Engine::AudioClip& clip) {
    auto s = clip.Samples();
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += (s[i] >= 0) != (s[i - 1] >= 0);
    return static_cast<float>(n / clip.Seconds());
}

/// A loop's seam, from its last sample to its first, is no larger a step on any channel than the
/// 99.9th percentile of the steps the sound takes anyway: it does not click.
inline bool SeamIsSmooth(const Engine::AudioClip& clip) {
    for (int c = 0; c < clip.Channels(); ++c) {
        auto ch = Channel(clip.Samples(), clip.Channels(), c);
        if (ch.size() < 2) return false;
        std::vector<float> steps;
        for (std::size_t i = 1; i < ch.size(); ++i) steps.push_back(std::abs(ch[i] - ch[i - 1]));
        auto nth = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
        std::nth_element(steps.begin(), nth, steps.end());
        if (std::abs(ch.front() - ch.back()) > *nth) return false;
    }
    return true;
}

}  // namespace AudioTest

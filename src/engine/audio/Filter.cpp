/*
 * Works out the coefficients that Process applies to each sample. Set leaves the filter's state
 * alone, so it can be called between samples while a sound runs through.
 */
#include "engine/audio/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Decibels.h"

namespace Engine::Audio {

void Filter::Set(Mode mode, float cutoff, float q, float gainDb) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops at
    // 0.49 * 48000 = 23520 Hz.
    float fc = std::clamp(cutoff, 10.0f, 0.49f * SampleRate);
    q = std::max(q, 0.05f);
    double g = std::tan(std::numbers::pi * fc / SampleRate);
    double k = 1.0 / q;
    double amp = 1;
    if (mode == Mode::Peak) {
        // The square root of the linear gain: 20 dB gives about 3.16, and amp * amp is the full
        // factor of 10. At 0 dB amp is 1, m1 becomes 0 and the input passes unchanged.
        amp = std::pow(10.0, gainDb / 40.0);
        k = 1.0 / (q * amp);
    }
    double d1 = 1.0 / (1.0 + g * (g + k));
    a1 = static_cast<float>(d1);
    a2 = static_cast<float>(g * d1);
    a3 = static_cast<float>(g * g * d1);
    switch (mode) {
        case Mode::LowPass:
            m0 = 0, m1 = 0, m2 = 1;
            break;
        case Mode::HighPass:
            m0 = 1, m1 = static_cast<float>(-k), m2 = -1;
            break;
        case Mode::BandPass:
            m0 = 0, m1 = static_cast<float>(k), m2 = 0;
            break;
        case Mode::Peak:
            m0 = 1, m1 = static_cast<float>(k * (amp * amp - 1)), m2 = 0;
            break;
    }
}

float Filter::QFromOctaves(float octaves, float centre) {
    // Corrected for the bilinear warp, so that the half-gain points land where asked.
    double w0 = 2 * std::numbers::pi * std::clamp(centre, 10.0f, 0.49f * SampleRate) / SampleRate;
    double bw = std::max(octaves, 0.01f);
    return static_cast<float>(1.0 / (2 * std::sinh(std::log(2.0) / 2 * bw * w0 / std::sin(w0))));
}

}  // namespace Engine::Audio

#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibels.h"

namespace Engine::Audio {

Limiter::Limiter(float ceilingDb, float releaseSeconds)
    : ceiling(DbToGain(ceilingDb)), release(1 - std::exp(-1.0f / (releaseSeconds * SampleRate))) {
    required.fill(1);
    smoothed.fill(1);
}

void Limiter::Process(float& left, float& right) {
    float peak = std::max(std::abs(left), std::abs(right));
    float need = peak > ceiling ? ceiling / peak : 1.0f;
    float leaving = required[static_cast<std::size_t>(index)];
    required[static_cast<std::size_t>(index)] = need;
    // The lowest gain needed anywhere in the window, looked for again only when the lowest one leaves it.
    if (need <= lowest) {
        lowest = need;
    } else if (leaving <= lowest && lowest < 1) {
        lowest = 1;
        for (float r : required) lowest = std::min(lowest, r);
    }
    held = lowest < held ? lowest : held + (lowest - held) * release;
    // Averaged over the window, the gain is at or below what each frame inside it needs, and it moves
    // without steps.
    smoothedSum += held - smoothed[static_cast<std::size_t>(index)];
    smoothed[static_cast<std::size_t>(index)] = held;
    if (++sinceRecount == 4096) {  // keeps rounding from drifting
        sinceRecount = 0;
        smoothedSum = 0;
        for (float s : smoothed) smoothedSum += s;
    }
    float gain = std::min(1.0f, static_cast<float>(smoothedSum / Lookahead));
    // The frame leaving is the one that came in Lookahead - 1 frames ago.
    int out = (index + 1) % Lookahead;
    float l = delayLine[static_cast<std::size_t>(2 * out)],
          r = delayLine[static_cast<std::size_t>(2 * out + 1)];
    delayLine[static_cast<std::size_t>(2 * index)] = left;
    delayLine[static_cast<std::size_t>(2 * index + 1)] = right;
    index = out;
    left = std::clamp(l * gain, -ceiling, ceiling);
    right = std::clamp(r * gain, -ceiling, ceiling);
}

}  // namespace Engine::Audio

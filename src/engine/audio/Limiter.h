#pragma once
// The master's limiter: looks a little ahead so that the gain is already down when a peak arrives, and
// lets it back up slowly. Nothing passes above the ceiling; what stays below it passes unchanged, only
// later by the look-ahead.

#include <array>

namespace Engine::Audio {

class Limiter {
public:
    static constexpr int Lookahead = 64;  // frames, 1.3 ms: also the delay it adds

    explicit Limiter(float ceilingDb = -1.2f, float releaseSeconds = 0.08f);
    /// One stereo frame, in place.
    void Process(float& left, float& right);

private:
    float ceiling;
    float release;  // share of the way back to unity per frame
    std::array<float, Lookahead * 2> delayLine{};
    std::array<float, Lookahead> required{};  // the gain each frame in the window needs
    std::array<float, Lookahead> smoothed{};
    double smoothedSum = Lookahead;
    float lowest = 1;  // of `required`
    float held = 1;
    int index = 0;
    int sinceRecount = 0;
};

}  // namespace Engine::Audio

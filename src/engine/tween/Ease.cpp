/*
 * Turns linear progress into eased progress. Evaluate clamps t, answers the two ends directly and
 * then picks a formula. The power and bounce helpers build whole families from one shape: an Out
 * ease is the In ease turned round, 1 - f(1 - t), and an InOut ease joins two half-size copies at
 * 0.5.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;

// Four parabolas, each centred by the shift of t and lifted so that neighbours meet at 1, where
// the ball touches. They meet because 7.5625 is 2.75 squared. At t = 0.5 the second arc applies: t
// becomes about -0.045 and the result is 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InPower(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float OutPower(float t, int n) { return 1 - InPower(1 - t, n); }
// With n = 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOutPower(float t, int n) { return t < 0.5f ? InPower(2 * t, n) / 2 : 1 - InPower(2 - 2 * t, n) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
    // The clamp also keeps the square roots of the Circ eases from going negative.
    t = std::clamp(t, 0.0f, 1.0f);
    // The ends are exact for every ease, whatever the rounding of the formulas in between.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // At t = 0 the formula would give 2^-10, about 0.001; the early return above makes it
            // 0.
            return std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        // The curve dips to about -0.1 near t = 0.42 before it rises.
        case Ease::InBack: {
            constexpr float c = BackOvershoot;
            return (c + 1) * t * t * t - c * t * t;
        }
        case Ease::OutBack: {
            constexpr float c = BackOvershoot;
            float u = t - 1;
            return 1 + (c + 1) * u * u * u + c * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so c is enlarged: the dip grows to about 0.2 and
            // halving brings it back to about 0.1.
            constexpr float c = BackOvershoot * 1.525f;
            if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
            float u = 2 * t - 2;
            return (u * u * ((c + 1) * u + c) + 2) / 2;
        }
        // A sine with a period of 0.3 in t under a growing exponential. The 10.75 sets the phase
        // so that the sine is -1 at t = 1, where the result is therefore 1.
        case Ease::InElastic: {
            constexpr float c = 2 * Pi / 3;
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * c);
        }
        case Ease::OutElastic: {
            constexpr float c = 2 * Pi / 3;
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * c) + 1;
        }
        case Ease::InOutElastic: {
            // The phase makes the sine -1 at t = 0.5, so both halves meet at 0.5.
            constexpr float c = 2 * Pi / 4.5f;
            if (t < 0.5f) return -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2;
            return std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators, which is then treated as linear.
    return t;
}

}  // namespace Engine

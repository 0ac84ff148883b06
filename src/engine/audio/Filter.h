#pragma once
// A second-order state-variable filter (trapezoidal integration), used by the mixer's groups and by the
// synthesiser. It keeps its character while its cutoff moves, so sweeps and smoothed parameter changes
// do not click. Two channels share one set of coefficients.

namespace Engine::Audio {

class Filter {
public:
    enum class Mode { LowPass, HighPass, BandPass, Peak };

    /// `cutoff` and `centre` in Hz; `q` the resonance (0.7071 is flat for a low-pass); `gainDb` only for
    /// the peak, whose bandwidth is given as a q (see QFromOctaves).
    void Set(Mode mode, float cutoff, float q, float gainDb = 0);
    /// q of a peak whose half-gain points lie `octaves` apart around `centre`.
    static float QFromOctaves(float octaves, float centre);

    float Process(float x, int channel = 0) {
        State& s = state[channel];
        float v3 = x - s.ic2;
        float v1 = a1 * s.ic1 + a2 * v3;
        float v2 = s.ic2 + a2 * s.ic1 + a3 * v3;
        s.ic1 = 2 * v1 - s.ic1;
        s.ic2 = 2 * v2 - s.ic2;
        return m0 * x + m1 * v1 + m2 * v2;
    }
    void Reset() { state[0] = state[1] = {}; }

private:
    struct State {
        float ic1 = 0, ic2 = 0;
    };
    State state[2];
    float a1 = 0, a2 = 0, a3 = 0;
    float m0 = 1, m1 = 0, m2 = 0;  // what is taken of the input, band and low outputs
};

}  // namespace Engine::Audio

/*
 * Renders a checked Recipe to samples, mono for an effect and interleaved stereo for a tune.
 * RenderLayer writes one sounding of one layer into a scratch buffer and AddAt mixes it in; echo
 * and then peak level are applied to the finished mix. What loops is built as a circle, so tails
 * run on over the start. Noise seeds come from the recipe's seed and the sound's place in it, so a
 * recipe gives the same noise whenever it is rendered. Divisions by times, tempo and pattern
 * length rely on the ranges that Recipe.cpp enforces.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/Decibels.h"
#include "engine/audio/Filter.h"

namespace Engine::Audio {
namespace {

constexpr double Tau = 2 * std::numbers::pi;
constexpr float Rate = static_cast<float>(SampleRate);

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

/// Noise of the synthesiser's own: never the game's random source, so sound cannot change a run.
class Noise {
public:
    // `| 1` keeps the state from being 0, which the shifts and xors of Next could never leave.
    explicit Noise(std::uint64_t seed) : s(Mix(seed) | 1) {}
    float Next() {  // -1 .. 1
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return static_cast<float>(static_cast<double>(s >> 11) * (2.0 / 9007199254740992.0) - 1.0);
    }

private:
    std::uint64_t s;
};

// Softens a jump at the wrap of phase `t`, over one step `dt` on either side. It gives -1 right
// after the wrap and nears +1 right before it, so adding it to a rise from -1 to 1 brings both
// sides to 0 at the edge; for a falling edge it is subtracted.
float PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1);
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return static_cast<float>(t * t + t + t + 1);
    }
    return 0;
}

/// Attack to 1, decay to the sustain level, held until `hold`, then released; decays and the release
/// land softly (no slope at their end), so nothing clicks.
class EnvelopeShape {
public:
    // Before reads `e`, so `e` has to stay declared ahead of releaseFrom. The stored level lets a
    // note released early fall from where it has got to: an attack of 0.1 held for 0.05 releases
    // from 0.5, not from 1.
    EnvelopeShape(const Envelope& e, float hold) : e(e), hold(hold), releaseFrom(Before(hold)) {}
    float At(float t) const {
        if (t < hold) return Before(t);
        if (e.release <= 0) return 0;
        float u = (t - hold) / e.release;
        if (u >= 1) return 0;
        float w = 1 - u;
        return releaseFrom * w * w * w;
    }
    float End() const { return hold + e.release; }

private:
    float Before(float t) const {
        if (t < e.attack) return t / e.attack;
        t -= e.attack;
        if (t < e.decay) {
            float w = 1 - t / e.decay;
            return e.sustain + (1 - e.sustain) * w * w * w;
        }
        return e.sustain;
    }
    Envelope e;
    float hold;
    float releaseFrom;
};

/// A plucked string: a loop of noise that loses its highs each time round (Karplus-Strong), tuned by a
/// fractional all-pass delay.
class Pluck {
public:
    Pluck(float hz, float brightness, Noise& noise) {
        damping = 0.5f - 0.45f * brightness;  // share of the older sample in the loop's averaging
        double period = Rate / std::max(hz, 20.0f);
        int length = static_cast<int>(std::floor(period - damping - 0.1));
        length = std::max(length, 2);
        double frac = period - damping - length;  // left for the all-pass, 0.1 .. 1.1
        allpass = static_cast<float>((1 - frac) / (1 + frac));
        line.resize(static_cast<std::size_t>(length));
        float smooth = 0;
        for (auto& v : line) {
            float n = noise.Next();
            smooth += (n - smooth) * (0.25f + 0.75f * brightness);
            v = smooth;
        }
        // The averaging in Next hardly weakens a constant offset, so it is removed before the
        // string starts. The subtraction sits inside the abs below, which changes and measures the
        // samples in one go.
        float mean = 0;
        for (float v : line) mean += v;
        mean /= static_cast<float>(line.size());
        float peak = 1e-6f;
        for (auto& v : line) peak = std::max(peak, std::abs(v -= mean));
        for (auto& v : line) v /= peak;
    }
    float Next() {
        float out = line[index];
        float next = line[(index + 1) % line.size()];
        float averaged = ((1 - damping) * out + damping * next) * 0.9995f;
        float y = allpass * averaged + lastIn - allpass * lastOut;
        lastIn = averaged;
        lastOut = y;
        line[index] = y;
        index = (index + 1) % line.size();
        return out;
    }

private:
    std::vector<float> line;
    std::size_t index = 0;
    float damping, allpass;
    float lastIn = 0, lastOut = 0;
};

/// One layer sounding once: `noteHz` is the played note (0: the layer's own pitch), `hold` the seconds
/// it is held unless the layer says otherwise. Writes from the layer's start, `at` not included.
void RenderLayer(const Layer& l, float noteHz, float hold, std::uint64_t seed, float gain,
                 std::vector<float>& out) {
    if (l.duration >= 0) hold = l.duration;
    EnvelopeShape env(l.envelope, hold);
    std::size_t n = static_cast<std::size_t>(std::ceil(env.End() * Rate)) + 1;
    out.assign(n, 0.0f);

    // `interval` shifts a played note only; a layer at its own pitch ignores it, while detune
    // applies to both.
    float base = (l.fixedPitch || noteHz <= 0) ? l.pitchHz : noteHz * std::exp2(l.interval / 12);
    base *= std::exp2(l.detune / 1200);
    float sweepTo = l.sweepBy ? base * std::exp2(l.sweepSemitones / 12) : l.sweepToHz;
    // Kept as a ratio and raised to a power below, so the glide is even in semitones: an octave up
    // has ratio 2, and half-way the pitch stands at 2^0.5, six semitones up.
    float sweepRatio = l.sweep ? sweepTo / base : 1;

    Noise noise(seed);
    std::unique_ptr<Pluck> pluck;
    if (l.wave == Wave::Pluck) pluck = std::make_unique<Pluck>(base, l.brightness, noise);
    Filter filter;
    Filter::Mode mode = l.filter == FilterType::HighPass   ? Filter::Mode::HighPass
                        : l.filter == FilterType::BandPass ? Filter::Mode::BandPass
                                                           : Filter::Mode::LowPass;
    float driveGain = DbToGain(l.driveDb);
    // tanh flattens the peaks; this factor brings an input of 1 back to 1, so that strong drive
    // does not lower full scale.
    float driveNorm = l.driveDb > 0 ? 1 / std::tanh(driveGain) : 1;
    double phase = l.wave == Wave::Saw ? 0.5 : 0;  // saw from its middle: no jump at the onset
    double modPhase = 0;
    float pink0 = 0, pink1 = 0, pink2 = 0, brown = 0;

    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / Rate;
        float hz = base;
        if (l.sweep) hz *= std::pow(sweepRatio, std::min(t / l.sweepTime, 1.0f));
        if (l.vibratoDepth > 0)
            hz *= std::exp2(l.vibratoDepth / 1200 * static_cast<float>(std::sin(Tau * l.vibratoRate * t)));
        // Below half a cycle per sample, so that PolyBlep's ranges before and after the wrap
        // cannot overlap.
        double dt = std::min(static_cast<double>(hz) / Rate, 0.49);
        float level = env.At(t);
        float v = 0;
        switch (l.wave) {
            case Wave::Sine:
                if (l.fmIndex > 0) {
                    // The modulation follows the envelope, so the tone loses its overtones as it
                    // fades.
                    v = static_cast<float>(
                        std::sin(Tau * phase + l.fmIndex * level * std::sin(Tau * modPhase)));
                    modPhase += dt * l.fmRatio;
                    modPhase -= std::floor(modPhase);
                } else {
                    v = static_cast<float>(std::sin(Tau * phase));
                }
                break;
            case Wave::Square: {
                v = phase < l.duty ? 1.0f : -1.0f;
                v += PolyBlep(phase, dt);
                // The falling edge lies at `duty`; taking that off the phase moves the edge to 0,
                // where PolyBlep expects it.
                double off = phase + 1 - l.duty;
                v -= PolyBlep(off - std::floor(off), dt);
                break;
            }
            case Wave::Saw:
                v = static_cast<float>(2 * phase - 1) - PolyBlep(phase, dt);
                break;
            case Wave::Triangle: {
                double p = phase;
                // Rises to 1 at 0.25, falls to -1 at 0.75 and returns to 0: corners but no jumps,
                // so it does without PolyBlep.
                v = static_cast<float>(p < 0.25 ? 4 * p : p < 0.75 ? 2 - 4 * p : 4 * p - 4);
                break;
            }
            case Wave::Noise:
                v = noise.Next();
                break;
            case Wave::Pink: {
                float w = noise.Next();
                pink0 = 0.99765f * pink0 + w * 0.0990460f;
                pink1 = 0.96300f * pink1 + w * 0.2965164f;
                pink2 = 0.57000f * pink2 + w * 1.0526913f;
                v = (pink0 + pink1 + pink2 + w * 0.1848f) * 0.25f;
                break;
            }
            case Wave::Brown:
                // A running sum that leaks, so it cannot drift away: with input of at most 1 it
                // never passes 1, since (1 + 0.02) / 1.02 = 1.
                brown = (brown + 0.02f * noise.Next()) / 1.02f;
                v = brown * 3.5f;
                break;
            case Wave::Pluck:
                v = pluck->Next();
                break;
        }
        // Adding up steps, instead of multiplying time by pitch, keeps the wave unbroken while
        // sweep or vibrato moves the pitch.
        phase += dt;
        phase -= std::floor(phase);
        if (l.driveDb > 0) v = std::tanh(driveGain * v) * driveNorm;
        if (l.filter != FilterType::None) {
            // The settings are renewed only every 16 samples. Sample 0 is among them, so the
            // filter is set before its first use.
            if (i % 16 == 0) {
                float c = l.cutoff;
                if (l.cutoffTo > 0) c *= std::pow(l.cutoffTo / l.cutoff, std::min(t / l.filterTime, 1.0f));
                filter.Set(mode, c, l.resonance);
            }
            v = filter.Process(v);
        }
        // The envelope comes after drive and filter, so the amount of distortion does not change
        // with the fade and the filter's ringing ends with the note.
        out[i] = v * level * gain;
    }
}

/// Adds `sound` at `start`; with a loop of `length` frames, what passes the end wraps to the start.
void AddAt(std::vector<float>& into, const std::vector<float>& sound, std::size_t start, bool wrap) {
    std::size_t n = into.size();
    if (n == 0) return;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        std::size_t at = start + i;
        if (at >= n) {
            if (!wrap) break;
            at %= n;
        }
        into[at] += sound[i];
    }
}

/// An echo over one channel. Looped, it runs round until the echoes of earlier rounds have died away and
/// keeps the last round, so that the echoes of the end sound over the start.
void ApplyDelay(float* samples, std::size_t frames, int stride, const Delay& d, bool loop) {
    std::size_t lag = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(d.time * Rate)));
    std::vector<float> line(lag, 0.0f);
    std::size_t index = 0;
    std::vector<float> dry(frames);
    for (std::size_t i = 0; i < frames; ++i) dry[i] = samples[i * stride];
    int passes = 1;
    if (loop) {
        // The time in which echoes fall to a millionth. Time 0.25 with feedback 0.5 takes about
        // 4.98 s; over a loop of 2 s that makes 3 rounds to settle and 1 to keep. `line` and
        // `index` carry over from round to round.
        double ringing = d.feedback > 0.001f ? d.time * std::log(1e-6) / std::log(d.feedback) : d.time;
        passes = 1 + static_cast<int>(std::ceil(ringing * Rate / static_cast<double>(frames)));
    }
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < frames; ++i) {
            float delayed = line[index];
            line[index] = dry[i] + d.feedback * delayed;
            index = (index + 1) % lag;
            if (pass == passes - 1) samples[i * stride] = dry[i] + d.mix * delayed;
        }
}

float DelayTail(const Delay& d) {
    if (!d.Active()) return 0;
    // Echoes down to a thousandth and one more: feedback 0.5 gives 10 + 1, so a time of 0.25 asks
    // for 2.75 s.
    float echoes = d.feedback > 0.001f ? std::ceil(std::log(0.001f) / std::log(d.feedback)) + 1 : 1;
    return std::min(d.time * echoes, 8.0f);
}

void Normalise(std::vector<float>& s, float peakDb) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    // Silence stays as it is, since scaling it would divide by 0 or blow up rounding noise.
    // Otherwise one factor serves the whole buffer, which keeps the balance of left and right.
    if (peak <= 1e-9f) return;
    float k = DbToGain(peakDb) / peak;
    for (float& v : s) v *= k;
}

// Sounds that differ in an index get noise of their own; with equal seeds, noise layers would be
// copies that merely add up louder.
std::uint64_t SeedOf(std::uint32_t seed, std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    return Mix(Mix(Mix(seed ^ (a << 40)) ^ (b << 20)) ^ c);
}

std::vector<float> RenderEffect(const Recipe& r) {
    float natural = 0;
    for (auto& l : r.layers) {
        // The same choice of hold as in RenderLayer; if the two differ, the buffer no longer fits
        // the sound.
        float hold = l.duration >= 0 ? l.duration : l.envelope.attack + l.envelope.decay;
        natural = std::max(natural, l.at + hold + l.envelope.release);
    }
    bool cut = r.length > 0;
    float seconds = cut ? r.length : natural + DelayTail(r.delay);
    std::vector<float> out(std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(seconds * Rate))),
                           0.0f);
    std::vector<float> sound;
    for (std::size_t i = 0; i < r.layers.size(); ++i) {
        const Layer& l = r.layers[i];
        float hold = l.envelope.attack + l.envelope.decay;
        RenderLayer(l, 0, hold, SeedOf(r.seed, i, 0, 0), DbToGain(l.gainDb), sound);
        AddAt(out, sound, static_cast<std::size_t>(std::lround(l.at * Rate)), r.loop);
    }
    if (r.delay.Active()) ApplyDelay(out.data(), out.size(), 1, r.delay, r.loop);
    Normalise(out, r.peakDb);
    if (!r.loop) {
        if (!cut) {  // what is too quiet to hear is not kept
            std::size_t end = out.size();
            while (end > 1 && std::abs(out[end - 1]) < 1e-4f) --end;
            out.resize(end);
        }
        // A cut may fall in mid-sound and gets 5 ms, a natural end 2 ms. The last sample is
        // multiplied by 0. Loops go without, as a fade would be heard at the seam.
        std::size_t fade = std::min<std::size_t>(out.size(), SampleRate / (cut ? 200 : 500));
        for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    return out;
}

std::vector<float> RenderMusic(const Recipe& r) {
    double perBeat = Rate * 60.0 / r.tempo;  // frames per quarter note
    std::size_t frames = static_cast<std::size_t>(std::llround(r.LoopBeats() * perBeat));
    std::vector<float> stereo(frames * 2, 0.0f);
    std::vector<float> track(frames);
    std::vector<float> sound;
    for (std::size_t ti = 0; ti < r.tracks.size(); ++ti) {
        const Track& t = r.tracks[ti];
        const Instrument& inst = r.instruments[static_cast<std::size_t>(t.instrument)];
        std::fill(track.begin(), track.end(), 0.0f);
        int repeats = static_cast<int>(std::lround(r.LoopBeats() / t.beats));
        // Runs on through the repeats, so a noise layer gets a new seed each time the pattern
        // comes round.
        std::uint64_t count = 0;
        for (int rep = 0; rep < repeats; ++rep)
            for (const NoteEvent& ev : t.notes) {
                double beat = rep * t.beats + ev.beat;
                // Rounded from the beat within the whole tune, so rounding errors do not add up
                // from note to note.
                std::size_t start = static_cast<std::size_t>(std::llround(beat * perBeat));
                // At tempo 120 a quarter note lasts 0.5 s, and a gate of 0.9 holds it for 0.45 s.
                float hold = static_cast<float>(ev.length * perBeat / Rate) * inst.gate;
                for (std::size_t li = 0; li < inst.layers.size(); ++li) {
                    const Layer& l = inst.layers[li];
                    float gain = ev.gain * DbToGain(t.gainDb + inst.gainDb + l.gainDb);
                    RenderLayer(l, ev.hz, hold, SeedOf(r.seed, ti + 1, count, li), gain, sound);
                    AddAt(track, sound, start + static_cast<std::size_t>(std::lround(l.at * Rate)), true);
                }
                ++count;
            }
        // Equal power: pan -1 gives angle 0, all left; pan 0 gives about 0.707 on either side, and
        // the squares add up to 1 at any pan.
        double angle = (t.pan + 1) * std::numbers::pi / 4;
        float left = static_cast<float>(std::cos(angle)), right = static_cast<float>(std::sin(angle));
        for (std::size_t i = 0; i < frames; ++i) {
            stereo[2 * i] += track[i] * left;
            stereo[2 * i + 1] += track[i] * right;
        }
    }
    if (r.delay.Active())
        for (int c = 0; c < 2; ++c) ApplyDelay(stereo.data() + c, frames, 2, r.delay, true);
    Normalise(stereo, r.peakDb);
    return stereo;
}

}  // namespace

std::shared_ptr<AudioClip> Synthesize(const Recipe& recipe, std::string name) {
    if (recipe.kind == Recipe::Kind::Music)
        return std::make_shared<AudioClip>(std::move(name), 2, RenderMusic(recipe));
    return std::make_shared<AudioClip>(std::move(name), 1, RenderEffect(recipe));
}

}  // namespace Engine::Audio

// The mixer: filters measured against their expected response, parameters in dB, routing through the
// group tree, smoothing, the limiter, one-shots against loops, and pitch.

#include <gtest/gtest.h>

#include "engine/assets/DataNode.h"
#include "engine/audio/AudioTestUtil.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/MixerLayout.h"
#include "engine/device/Log.h"

using namespace Engine;
using namespace AudioTest;

namespace {

// Measures the mixer offline: each test plays clips made in code, pulls samples with Render and
// compares levels, step sizes or voice states with worked-out values. The fixture gives each test
// a mixer with the test layout, while tests that compare mixers or want no filters build their
// own. Changes to parameters glide, so the usual order is to set, render and discard a stretch,
// then measure the next one. The limiter delays its output, so tests that line up single frames
// subtract that delay.
MixerLayout TestLayout() {
    return MixerLayout::Read(KIRO_TEST_DIR "/engine/assets/audio/engine-test/mixer.yaml");
}

/// Gain in dB that a group applies to a sine of `hz`, measured once the filters have settled.
float MeasuredDb(Mixer& mixer, float hz, int group) {
    // Low enough that a 6 dB boost reaches only about 0.5, well under the limiter's ceiling of
    // about 0.89, so the filter alone shapes the result.
    const float amplitude = 0.25f;
    VoiceHandle v =
        mixer.Play(Sine(hz, 1, amplitude), {.loop = true, .group = group});  // whole cycles: a clean loop
    // This stretch is thrown away: it holds the gliding parameters and the filter's start-up,
    // which would skew the level.
    Render(mixer, 0.3f);
    auto out = Channel(Render(mixer, 0.2f));
    mixer.StopVoice(v);
    // The stopped voice fades rather than ending at once, so its tail is rendered here and cannot
    // leak into the next measurement on the same mixer.
    Render(mixer, 0.05f);
    // A sine's RMS is its amplitude over the square root of two, here about 0.177, so an unchanged
    // tone reads 0 dB and one at half level about -6.02 dB.
    return Audio::GainToDb(Rms(out) / (amplitude / std::sqrt(2.0f)));
}

class MixerTest : public ::testing::Test {
protected:
    MixerTest() {
        mixer.Configure(TestLayout());
        music = mixer.GroupIndex("Music");
        // Puts the group at unity whatever level the layout gives it, since the tests compare
        // against absolute levels.
        mixer.SetFloat("MusicVolume", 0);
    }
    Mixer mixer;
    int music = -1;
};

TEST_F(MixerTest, LowPassFollowsItsResponseAtTheCutOff) {
    ASSERT_TRUE(mixer.SetFloat("MusicCutOffFreq", 1000));
    struct Point {
        float hz, db;
    };
    // Second order, flat (q 0.7071): 1 / sqrt(1 + (f / fc)^4).
    for (Point p : {Point{250, -0.02f}, {1000, -3.01f}, {2000, -12.30f}, {4000, -24.1f}})
        EXPECT_NEAR(MeasuredDb(mixer, p.hz, music), p.db, 0.5f) << p.hz << " Hz";
    ASSERT_TRUE(mixer.SetFloat("MusicCutOffFreq", 22000));
    EXPECT_NEAR(MeasuredDb(mixer, 4000, music), 0, 0.05f) << "a cut-off above 20 kHz leaves the sound alone";
}

TEST_F(MixerTest, PeakFilterBoostsItsBandAndLeavesTheRest) {
    mixer.SetFloat("MusicCenterFreq", 1000);
    mixer.SetFloat("MusicOctaveRange", 1);
    mixer.SetFloat("MusicFreqGain", 6);
    struct Point {
        float hz, db, tolerance;
    };
    // One octave centred on 1000 Hz runs from 1000 / sqrt(2) = 707 to 1000 * sqrt(2) = 1414 Hz,
    // and at both edges half the boost in dB is expected. The far points show that the rest stays
    // near 0 dB.
    for (Point p : {Point{1000, 6, 0.2f}, {707, 3, 0.4f}, {1414, 3, 0.4f}, {100, 0, 0.3f}, {10000, 0, 0.3f}})
        EXPECT_NEAR(MeasuredDb(mixer, p.hz, music), p.db, p.tolerance) << p.hz << " Hz";
    mixer.SetFloat("MusicFreqGain", -6);
    EXPECT_NEAR(MeasuredDb(mixer, 1000, music), -6, 0.2f);
}

TEST_F(MixerTest, VolumesAreDecibelsWithMinus80Silent) {
    VoiceHandle v = mixer.Play(Constant(0.5f, 1), {.loop = true, .group = music});
    ASSERT_TRUE(v);
    // Sets a volume, lets the glide finish in a discarded 0.2 s, then returns the left channel of
    // the settled sound.
    auto level = [&](float db) {
        mixer.SetFloat("MusicVolume", db);
        Render(mixer, 0.2f);
        return Channel(Render(mixer, 0.05f));
    };
    EXPECT_NEAR(Peak(level(0)), 0.5f, 1e-4f) << "0 dB is unity";
    // -6.0206 dB is a gain of one half, so 0.5 comes out as 0.25.
    EXPECT_NEAR(Peak(level(-6.0206f)), 0.25f, 1e-4f);
    // Compared exactly because -80 dB taken as a plain gain is 0.0001, which would leave 0.00005
    // of this clip and slip through the tolerance used above.
    auto muted = level(-80);
    EXPECT_EQ(Peak(muted), 0.0f) << "-80 dB is silence, not merely quiet";
    float value = 0;
    // A value out of range is accepted and clamped, so the call still returns true; only an
    // unknown name or a NaN is refused.
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -200));
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -80) << "kept in range";

    EXPECT_FALSE(mixer.SetFloat("NoSuchThing", 1));
    EXPECT_FALSE(mixer.GetFloat("NoSuchThing", value));
    // NaN compares false with any bound, so clamping alone would not catch it. The refusal must
    // also leave the stored -80 untouched.
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::nanf("")));
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -80);
}

TEST_F(MixerTest, GroupsRouteThroughTheirParents) {
    // Constant levels: the filters at rest pass them as they are, so the output is the routed sum.
    mixer.Play(Constant(0.1f, 1), {.loop = true, .group = music});
    mixer.Play(Constant(0.2f, 1), {.loop = true, .group = mixer.GroupIndex("Kiro")});
    struct Case {
        float musicDb, sfxDb, kiroDb, expected;
    };
    // Kiro's 0.2 passes through SFX as well, while Music's 0.1 does not. With SFX at -6.0206 dB
    // the sum is 0.1 + 0.2 * 0.5 = 0.2, and with SFX at -80 only Music's 0.1 is left.
    for (Case c : {Case{0, 0, 0, 0.3f},
                   {0, -80, 0, 0.1f},
                   {0, 0, -80, 0.1f},
                   {-80, 0, 0, 0.2f},
                   {0, -6.0206f, 0, 0.2f}}) {
        mixer.SetFloat("MusicVolume", c.musicDb);
        mixer.SetFloat("SFXVolume", c.sfxDb);
        mixer.SetFloat("KiroVol", c.kiroDb);
        Render(mixer, 0.2f);
        // The levels are constant once settled, so the last sample stands for the whole stretch.
        auto out = Render(mixer, 0.02f);
        EXPECT_NEAR(out.back(), c.expected, 1e-4f) << c.musicDb << " " << c.sfxDb << " " << c.kiroDb;
    }
}

TEST_F(MixerTest, ParameterChangesDoNotClick) {
    mixer.Play(Sine(100, 1, 0.5f), {.loop = true, .group = music});
    Render(mixer, 0.1f);
    std::vector<float> out;
    // Appends to one buffer, so that steps across the border between two renders, where a new
    // parameter value takes hold, are measured too.
    auto add = [&](float seconds) {
        auto chunk = Channel(Render(mixer, seconds));
        out.insert(out.end(), chunk.begin(), chunk.end());
    };
    mixer.SetFloat("MusicVolume", -80);
    add(0.1f);
    mixer.SetFloat("MusicVolume", 0);
    add(0.1f);
    mixer.SetFloat("MusicCutOffFreq", 150);
    mixer.SetFloat("MusicFreqGain", 12);
    add(0.1f);
    mixer.SetFloat("MusicCutOffFreq", 22000);
    add(0.1f);
    // About 0.0065 at 48000 samples a second, which puts the limit below at about 0.013.
    float natural =
        0.5f * 2 * std::numbers::pi_v<float> * 100 / Audio::SampleRate;  // the sine's own steepest step
    EXPECT_LT(MaxStep(out), natural * 2) << "a jump in gain would step by up to 0.5";
}

// Four sines of 0.9 could add up to 3.6, far over the ceiling of about 0.891. The lower bound
// catches a limiter that passes by turning everything down.
TEST_F(MixerTest, LimiterKeepsPeaksUnderMinusOneDbfs) {
    for (float hz : {110.0f, 220.0f, 330.0f, 55.0f})
        mixer.Play(Sine(hz, 1, 0.9f), {.loop = true, .group = mixer.GroupIndex("SFX")});
    auto out = Render(mixer, 2);
    EXPECT_LT(Peak(out), Audio::DbToGain(-1));
    EXPECT_GT(Peak(out), 0.8f) << "limited, not silenced";
}

TEST_F(MixerTest, OneShotsEndAndLoopsGoOn) {
    VoiceHandle once = mixer.Play(Constant(0.2f, 0.1f), {});
    VoiceHandle looped = mixer.Play(Constant(0.1f, 0.1f), {.loop = true});
    Render(mixer, 0.05f);
    EXPECT_TRUE(mixer.IsVoiceAlive(once));
    EXPECT_NEAR(mixer.VoiceSeconds(once), 0.05, 0.001);
    // One second takes the 0.1 s loop round about ten times, long after the one-shot has ended, so
    // only the loop's 0.1 remains in the last sample.
    auto later = Render(mixer, 1);
    EXPECT_FALSE(mixer.IsVoiceAlive(once));
    EXPECT_TRUE(mixer.IsVoiceAlive(looped));
    EXPECT_NEAR(later.back(), 0.1f, 1e-4f);
    EXPECT_EQ(mixer.LiveVoices(), 1);

    mixer.StopVoice(looped);
    auto stopped = Channel(Render(mixer, 0.05f));
    EXPECT_FALSE(mixer.IsVoiceAlive(looped));
    EXPECT_EQ(stopped.back(), 0.0f);
    // Cutting the voice dead would show as a single step of 0.1.
    EXPECT_LT(MaxStep(stopped), 0.01f) << "a stop fades out";
}

// Without a device each frame's share is mixed on the mixer's own thread; what the caller then sees
// and hears is what mixing at once gives, and a command given just after a share is for the next one.
TEST_F(MixerTest, AdvancedSharesAreHeardAndSeenAsIfMixedAtOnce) {
    Mixer direct, advanced;
    auto clip = Sine(440, 0.1f, 0.5f);
    for (Mixer* m : {&direct, &advanced}) m->Play(clip, {});
    advanced.StartRecording(0.25f);
    std::vector<float> expected;
    // Fifteen shares of 800 frames make 12000, exactly the 0.25 s being recorded. Both the first
    // clip and the one added after frame 2 end within that time, so the voice counts are compared
    // through starts and ends.
    for (int frame = 0; frame < 15; ++frame) {  // 60 frames a second, 800 sound frames each
        advanced.Advance(1.0f / 60);
        std::vector<float> share(800 * 2);
        direct.Render(share);
        expected.insert(expected.end(), share.begin(), share.end());
        EXPECT_EQ(advanced.LiveVoices(), direct.LiveVoices()) << "frame " << frame;
        if (frame == 2)
            for (Mixer* m : {&direct, &advanced}) m->Play(clip, {.volume = 0.5f});
    }
    EXPECT_TRUE(advanced.RecordingDone());
    auto heard = advanced.TakeRecording();
    ASSERT_EQ(heard.size(), expected.size());
    // Exact equality, with no tolerance: both paths must do the same arithmetic on the same
    // frames.
    EXPECT_EQ(heard, expected);
    EXPECT_GT(Peak(heard), 0.4f);
}

TEST_F(MixerTest, DoublingThePitchHalvesTheDuration) {
    auto lastSoundingFrame = [&](float pitch) {
        mixer.Play(Constant(0.25f, 0.5f), {.pitch = pitch});
        auto out = Channel(Render(mixer, 1));
        // Searches backwards for the last sample over 0.1. The distance from there to rend() is
        // its index plus one, that is, the number of frames up to and including it: 24000 for half
        // a second at pitch 1, once the delay is taken off.
        auto last = std::find_if(out.rbegin(), out.rend(), [](float v) { return v > 0.1f; });
        return static_cast<int>(out.rend() - last) -
               (Audio::Limiter::Lookahead - 1);  // less the limiter's delay
    };
    EXPECT_NEAR(lastSoundingFrame(1), 24000, 2);
    EXPECT_NEAR(lastSoundingFrame(2), 12000, 2);
}

// A clip keeps 16-bit samples; what the mixer plays of it, at any pitch and volume and through a
// stretch at volume 0, is its float samples' own sound within that rounding.
TEST_F(MixerTest, PlaysAClipAsItsFloatSamplesWithinSixteenBitRounding) {
    // A rate that is not whole makes most read positions fall between two samples, so
    // interpolation is tested as well.
    const float rate = 1.37f, volume = 0.5f;
    std::vector<float> s(48000);
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / Audio::SampleRate;
        s[i] = static_cast<float>(0.6 * std::sin(2 * std::numbers::pi * 440 * t) +
                                  0.2 * std::sin(2 * std::numbers::pi * 3100 * t));
    }
    auto clip = std::make_shared<AudioClip>("tone", 1, s);
    Mixer plain;  // the default layout: no filter, unity gain
    VoiceHandle v = plain.Play(clip, {.volume = volume, .pitch = rate});
    auto heard = Render(plain, 0.05f);
    // The 0.23 s rendered in all uses about 0.32 s of the one-second clip at this rate, so the
    // voice cannot run out while it is silent.
    plain.SetVoice(v, 0, rate, false);  // glides to silence, then only moves on
    auto quiet = Render(plain, 0.15f);
    plain.SetVoice(v, volume, rate, false);
    auto back = Render(plain, 0.03f);
    EXPECT_LT(Peak(std::span(quiet).subspan(quiet.size() / 3 * 2)), 1e-6f);
    ASSERT_GT(Peak(back), 0.2f) << "heard again where it has got to";

    const std::size_t delay = Audio::Limiter::Lookahead - 1;
    float worst = 0;
    double pos = 0;
    // Repeats the mixer's reading by linear interpolation: frame 1 reads position 1.37, which is
    // s[1] plus 0.37 of the way to s[2]. The condition on pos keeps s[i0 + 1] inside the clip, and
    // the one on f keeps the delayed frame inside what was heard.
    for (std::size_t f = 0; f + delay < heard.size() / 2 && pos + 1 < static_cast<double>(s.size());
         ++f, pos += rate) {
        auto i0 = static_cast<std::size_t>(pos);
        float frac = static_cast<float>(pos - static_cast<double>(i0));
        float expected = (s[i0] + (s[i0 + 1] - s[i0]) * frac) * volume;
        for (int c = 0; c < 2; ++c) worst = std::max(worst, std::abs(heard[2 * (f + delay) + c] - expected));
    }
    // The bound is one 16-bit step scaled to the clip's peak, then by the voice's volume.
    EXPECT_LT(worst, volume * clip->Peak() / 32767) << "more than 16-bit rounding apart";
    EXPECT_GT(Peak(heard), 0.3f);
}

TEST_F(MixerTest, LayoutFaultsNameTheirLine) {
    // Returns the line and field of the fault, or a pair that matches no expectation if the text
    // parses.
    auto fault = [](const char* text) {
        try {
            MixerLayout::Parse(DataNode::ParseText(text, "mixer.yaml"));
        } catch (const ContentError& e) {
            return std::make_pair(e.Line(), e.Field());
        }
        return std::make_pair(0, std::string("no fault"));
    };
    EXPECT_EQ(fault("groups:\n  Master:\n    children:\n      Music: {volum: 0}\n"),
              std::make_pair(4, std::string("groups.Master.children.Music.volum")));
    // Master has no low-pass here, so the fault names the parameter that points at it and not the
    // group.
    EXPECT_EQ(fault("groups:\n  Master: {}\nparameters:\n  Cut: Master.lowpass.cutoff\n"),
              std::make_pair(4, std::string("parameters.Cut")));
    EXPECT_EQ(fault("groups:\n  Master: {}\nparameters:\n  Vol: Radio.volume\n"),
              std::make_pair(4, std::string("parameters.Vol")));
}

}  // namespace

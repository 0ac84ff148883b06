// The engine's own example sounds: each effect is its own, the tune loops cleanly after more than 30 s,
// and the mix of them peaks under -1 dBFS with the effects over the music. The mixes are written to
// build/.../audio-check/ for listening.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioTestUtil.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/WavFile.h"

using namespace Engine;
using namespace AudioTest;

namespace {

ClipPtr Load(const std::string& name) {
    return ClipLibrary::SynthesizeFile(KIRO_TEST_DIR "/engine/assets/audio/engine-test/" + name + ".yaml",
                                       name);
}

/// Sign changes per second: a rough measure of how bright a sound is.
TEST(ContentTest, EngineTestSoundsAreDistinctLoopCleanlyAndMixUnderTheCeiling) {
    ClipPtr coin = Load("coin"), splash = Load("splash"), hurt = Load("hurt"), tune = Load("tune");
    for (const ClipPtr& e : {coin, splash, hurt}) {
        EXPECT_EQ(e->Channels(), 1) << e->Name();
        EXPECT_GT(e->Seconds(), 0.15) << e->Name();
        EXPECT_LT(e->Seconds(), 1.5) << e->Name();
    }
    // A high chime, a hiss that falls, a low thump.
    EXPECT_GT(Crossings(*coin), 2 * Crossings(*hurt));
    EXPECT_GT(Crossings(*splash), 2 * Crossings(*hurt));
    EXPECT_LT(Crossings(*hurt), 400);

    ASSERT_EQ(tune->Channels(), 2);
    EXPECT_GE(tune->Seconds(), 30);
    EXPECT_TRUE(AudioTest::SeamIsSmooth(*tune)) << "the seam is no larger a step than the tune takes anyway";

    Mixer mixer;
    mixer.Configure(MixerLayout::Read(KIRO_TEST_DIR "/engine/assets/audio/engine-test/mixer.yaml"));
    int music = mixer.GroupIndex("Music"), sfx = mixer.GroupIndex("SFX");
    auto alone = [&](const ClipPtr& clip, int group) {
        VoiceHandle v = mixer.Play(clip, {.group = group});
        auto out = Render(mixer, 2);
        mixer.StopVoice(v);
        Render(mixer, 0.1f);
        return Peak(out);
    };
    float musicPeak = alone(tune, music);
    for (const ClipPtr& e : {coin, splash, hurt})
        EXPECT_GT(alone(e, sfx), 2 * musicPeak) << e->Name() << " over the music";

    // Everything at once, effects landing on the loop point.
    std::string folder = KIRO_BIN_DIR "/audio-check";
    std::filesystem::create_directories(folder);
    mixer.Play(tune, {.loop = true, .group = music, .startSeconds = tune->Seconds() - 1.5});
    std::vector<float> mix;
    for (const ClipPtr& e : {coin, splash, hurt, coin}) {
        mixer.Play(e, {.group = sfx});
        auto chunk = Render(mixer, 0.6f);
        mix.insert(mix.end(), chunk.begin(), chunk.end());
    }
    EXPECT_LT(Peak(mix), Audio::DbToGain(-1));
    EXPECT_TRUE(Audio::WriteWavFile(folder + "/mix.wav", mix, 2));
    for (const ClipPtr& c : {coin, splash, hurt, tune})
        EXPECT_TRUE(Audio::WriteWavFile(folder + "/" + c->Name() + ".wav", c->Samples(), c->Channels()));
}

}  // namespace

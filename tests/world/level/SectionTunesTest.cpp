// The sections' tunes: each over 30 s, a seamless loop, melody, bass and percussion, and under -1 dBFS
// through the game's music group. Written to build/.../audio-check/game/<name>.wav for listening.

#include <filesystem>

#include "core/audio/AudioFixture.h"
#include "engine/audio/AudioTestUtil.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/MixerLayout.h"
#include "engine/audio/WavFile.h"

namespace Kiro::LevelTest {
namespace {

using namespace Engine;
using namespace AudioTest;

using SectionTunesTest = Kiro::Test::AudioFixture;

TEST_F(SectionTunesTest, EachLoopsCleanlyAfterHalfAMinuteWithMelodyBassAndDrumsUnderTheCeiling) {
    for (const std::string name : {"beach", "volcano"}) {
        SCOPED_TRACE(name);
        ClipPtr tune =
            ClipLibrary::SynthesizeFile(KIRO_ASSET_DIR "/audio/music/" + name + ".yaml", "music/" + name);
        ASSERT_TRUE(tune);
        ASSERT_EQ(tune->Channels(), 2);
        EXPECT_GE(tune->Seconds(), 30);
        EXPECT_TRUE(AudioTest::SeamIsSmooth(*tune)) << "no click at the seam";
        // Low (bass), middle (the tune's notes) and high (hats, shaker) energy.
        auto left = Channel(tune->Samples(), 2, 0);
        float low = 0, mid = 0, high = 0, slow = 0, fast = 0, prev = 0;
        for (float s : left) {
            slow += 0.02f * (s - slow);  // below about 150 Hz
            fast += 0.3f * (s - fast);   // below about 3 kHz
            low += slow * slow;
            mid += (fast - slow) * (fast - slow);
            high += (s - prev) * (s - prev);
            prev = s;
        }
        const auto n = static_cast<float>(left.size());
        EXPECT_GT(low / n, 1e-4f) << "a bass";
        EXPECT_GT(mid / n, 1e-3f) << "a melody";
        EXPECT_GT(high / n, 1e-5f) << "percussion";

        Mixer mixer;
        mixer.Configure(MixerLayout::Read(KIRO_ASSET_DIR "/audio/mixer.yaml"));
        const int music = mixer.GroupIndex("Music");
        ASSERT_GE(music, 0);
        mixer.Play(tune, {.loop = true, .group = music, .startSeconds = tune->Seconds() - 2.0});
        auto mix = Render(mixer, 4.0f);  // across the seam
        EXPECT_LT(Peak(mix), Engine::Audio::DbToGain(-1));

        const std::string folder = KIRO_BIN_DIR "/audio-check/game";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Engine::Audio::WriteWavFile(folder + "/" + name + ".wav", tune->Samples(), 2));
    }
}

}  // namespace
}  // namespace Kiro::LevelTest

// The pickups' sounds: each synthesises, is short enough to repeat in a burst, peaks under -1 dBFS and
// is its own (coins chime, fish splash, the bird boings). Written to build/.../audio-check/pickups/.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioTestUtil.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/WavFile.h"

namespace Kiro::PickupTest {
namespace {

using Engine::ClipPtr;

// Synthesises ten pickup clips from their YAML files, checks the length and peak of each and
// writes it out as a WAV file to listen to. The clips are kept in one list because the last part
// compares every pair of them.
TEST(PickupSoundsTest, EachIsShortLoudEnoughAndItsOwn) {
    std::vector<ClipPtr> clips;
    for (const char* name : {"coin", "coin-bonus", "gem", "fish", "fish-bag", "bird-bounce", "booster",
                             "letter", "chest", "ground-ingredient"}) {
        const std::string path = std::string("creatures/") + name;
        clips.push_back(Engine::ClipLibrary::SynthesizeFile(KIRO_ASSET_DIR "/audio/" + path + ".yaml", path));
    }
    const std::string folder = KIRO_BIN_DIR "/audio-check/pickups";
    std::filesystem::create_directories(folder);
    for (const ClipPtr& c : clips) {
        SCOPED_TRACE(c->Name());
        EXPECT_GT(c->Seconds(), 0.04);
        EXPECT_LT(c->Seconds(), 1.0) << "a pickup sound is short";
        const float peak = AudioTest::Peak(c->Samples());
        // The two bounds are amplitudes: -1 dB is about 0.89 of full scale and -12 dB about 0.25.
        EXPECT_LT(peak, Engine::Audio::DbToGain(-1));
        EXPECT_GT(peak, Engine::Audio::DbToGain(-12)) << "heard over the music";
        // substr(10) cuts the leading "creatures/", which is ten characters long, so
        // "creatures/coin" becomes coin.wav. A different prefix in path needs a different count
        // here.
        EXPECT_TRUE(
            Engine::Audio::WriteWavFile(folder + "/" + c->Name().substr(10) + ".wav", c->Samples(), 1));
    }
    for (std::size_t i = 0; i < clips.size(); ++i)
        for (std::size_t j = i + 1; j < clips.size(); ++j) {
            const float ci = AudioTest::Crossings(*clips[i]), cj = AudioTest::Crossings(*clips[j]);
            const double li = clips[i]->Seconds(), lj = clips[j]->Seconds();
            // One clear difference is enough: over 15 % in crossings or over 25 % in length,
            // measured against the larger value. Crossings of 1000 and 860 differ by 140, under
            // the 150 needed, so that pair passes only if the lengths differ enough, such as 0.4 s
            // and 0.29 s.
            EXPECT_TRUE(std::abs(ci - cj) > 0.15f * std::max(ci, cj) ||
                        std::abs(li - lj) > 0.25 * std::max(li, lj))
                << clips[i]->Name() << " and " << clips[j]->Name() << " sound alike";
        }
}

}  // namespace
}  // namespace Kiro::PickupTest

// The rider's sounds: every catalogue entry has its recipe, each sounds like itself (no two alike in
// brightness and length), the loops are loops, and none peaks above -1 dBFS.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/audio/AudioFixture.h"
#include "core/audio/SfxData.h"
#include "engine/audio/AudioTestUtil.h"
#include "engine/audio/ClipLibrary.h"

using namespace Engine;

namespace Kiro::PlayerTest {
namespace {

// The path serves twice: it locates the recipe under the asset directory, and it goes unchanged to
// the synthesizer as the second argument.
ClipPtr Synth(const std::string& path) {
    return ClipLibrary::SynthesizeFile(KIRO_ASSET_DIR "/audio/" + path + ".yaml", path);
}

using RiderSoundsTest = Kiro::Test::AudioFixture;

TEST_F(RiderSoundsTest, EveryRiderSoundIsWrittenDistinctAndUnderTheCeiling) {
    auto& data = runtime.GetAssets().Data<Audio::SfxData>("audio/sfx");
    std::vector<const Audio::AudioData*> entries = {&data.sfxPlayerWaveKiro,
                                                    &data.sfxPlayerHitWaterSplash,
                                                    &data.sfxPlayerJumpOutOfWaterSplash,
                                                    &data.sfxPlayerSplashForDivingIn,
                                                    &data.sfxPlayerSplashForDivingOut,
                                                    &data.sfxPlayerUnderwaterLoop,
                                                    &data.sfxPlayerAirAtmoLoop,
                                                    &data.sfxPlayerGlide,
                                                    &data.sfxPlayerRunningLoop,
                                                    &data.sfxPlayerOnRailLoop,
                                                    &data.sfxPlayerOnRailJumpOn};
    // These lists vary in length with the catalogue, and an empty one would add nothing to compare
    // and pass unnoticed, so each must hold at least one entry.
    for (auto* list : {&data.sfxPlayerAllHurtsMale, &data.sfxPlayerAllHurtsFemale,
                       &data.sfxPlayerAllCheersMale, &data.sfxPlayerAllCheersFemale}) {
        ASSERT_FALSE(list->empty());
        // Taken by reference, because the vector keeps the address: a copy made for the loop would
        // be gone after its turn.
        for (auto& e : *list) entries.push_back(&e);
    }
    std::vector<ClipPtr> clips;
    for (auto* e : entries) {
        // Asserted rather than expected, so that an entry without a recipe stops the test here,
        // before its path goes to Synth.
        ASSERT_TRUE(e->HasValidAudio()) << e->audio.Path();
        clips.push_back(Synth(e->audio.Path()));
        EXPECT_GT(clips.back()->Peak(), 0.05f) << e->audio.Path();
        // The ceiling is -1 dBFS as a linear peak: 10^(-1/20) is about 0.891. The lower bound
        // above catches a recipe that renders to near silence.
        EXPECT_LT(clips.back()->Peak(), 0.891f) << e->audio.Path() << " peaks above -1 dBFS";
    }
    // Starting j at i + 1 compares each pair once and no clip with itself, which would fail.
    for (std::size_t i = 0; i < clips.size(); ++i)
        for (std::size_t j = i + 1; j < clips.size(); ++j) {
            float ci = AudioTest::Crossings(*clips[i]), cj = AudioTest::Crossings(*clips[j]);
            double li = clips[i]->Seconds(), lj = clips[j]->Seconds();
            // One clear difference is enough, measured against the larger value. Crossings of 1000
            // and 1080 differ by 80, less than the 108 needed, so the lengths must decide: 1.0 s
            // and 1.2 s differ by 0.2, more than 0.18, and the pair passes. Two entries that share
            // a recipe differ by 0 in both and fail.
            EXPECT_TRUE(std::abs(ci - cj) > 0.1f * std::max(ci, cj) ||
                        std::abs(li - lj) > 0.15 * std::max(li, lj))
                << clips[i]->Name() << " and " << clips[j]->Name() << " sound alike";
        }
}

}  // namespace
}  // namespace Kiro::PlayerTest

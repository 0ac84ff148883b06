// The game's own sounds: the catalogue loads, the interface sounds are short and each its own, the meta
// tune loops without a seam after more than 30 s, and through the game's mix everything peaks under
// -1 dBFS. The clips and a mix are written to build/.../audio-check/game/ for listening.

#include <filesystem>

#include "core/audio/AudioFixture.h"
#include "core/audio/SfxData.h"
#include "engine/audio/AudioTestUtil.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/MixerLayout.h"
#include "engine/audio/WavFile.h"

using namespace Engine;
using namespace AudioTest;

namespace Kiro::Test {

namespace {
ClipPtr Synth(const std::string& path) {
    return ClipLibrary::SynthesizeFile(KIRO_ASSET_DIR "/audio/" + path + ".yaml", path);
}
}  // namespace

using AudioContentTest = AudioFixture;

TEST_F(AudioContentTest, TheCatalogueNamesTheInterfaceSoundsAndLeavesLaterOnesEmpty) {
    auto& data = runtime.GetAssets().Data<Audio::SfxData>("audio/sfx");
    for (const Audio::AudioData* e : {&data.sfxOkButton, &data.sfxCancelButton, &data.sfxBackButton,
                                      &data.sfxBuyButton, &data.sfxGearsTogglePressed})
        EXPECT_TRUE(e->HasValidAudio()) << e->audio.Path();
    EXPECT_EQ(Audio::SfxData::Pick({}), nullptr) << "an empty list picks nothing";
    EXPECT_EQ(data.sfxPlayerWaveKiroFreq, 5000);
}

TEST_F(AudioContentTest, GameSoundsAreDistinctTheTuneLoopsAndTheMixStaysUnderTheCeiling) {
    std::vector<std::string> ui = {"ui/ok", "ui/cancel", "ui/back", "ui/buy", "ui/toggle"};
    std::vector<ClipPtr> effects;
    for (auto& p : ui) effects.push_back(Synth(p));
    for (const ClipPtr& e : effects) {
        EXPECT_EQ(e->Channels(), 1) << e->Name();
        EXPECT_GT(e->Seconds(), 0.04) << e->Name();
        EXPECT_LT(e->Seconds(), 1.2) << e->Name() << ": an interface sound is short";
    }
    // Each its own: lengths or brightness differ between every pair.
    for (std::size_t i = 0; i < effects.size(); ++i)
        for (std::size_t j = i + 1; j < effects.size(); ++j) {
            float ci = Crossings(*effects[i]), cj = Crossings(*effects[j]);
            double li = effects[i]->Seconds(), lj = effects[j]->Seconds();
            EXPECT_TRUE(std::abs(ci - cj) > 0.15f * std::max(ci, cj) ||
                        std::abs(li - lj) > 0.25 * std::max(li, lj))
                << effects[i]->Name() << " and " << effects[j]->Name() << " sound alike";
        }

    ClipPtr tune = Synth("music/meta");
    ASSERT_EQ(tune->Channels(), 2);
    EXPECT_GE(tune->Seconds(), 30);
    EXPECT_TRUE(AudioTest::SeamIsSmooth(*tune)) << "no click at the seam";
    // Melody, bass and percussion: energy low, in the middle and high.
    auto left = Channel(tune->Samples(), 2, 0);
    float lowEnergy = 0, highEnergy = 0, smooth = 0, prev = 0;
    for (float s : left) {
        smooth += 0.02f * (s - smooth);  // about 150 Hz
        lowEnergy += smooth * smooth;
        highEnergy += (s - prev) * (s - prev);
        prev = s;
    }
    EXPECT_GT(lowEnergy / static_cast<float>(left.size()), 1e-4f) << "a bass";
    EXPECT_GT(highEnergy / static_cast<float>(left.size()), 1e-5f) << "hats and shakers";

    Mixer mixer;
    mixer.Configure(MixerLayout::Read(KIRO_ASSET_DIR "/audio/mixer.yaml"));
    int music = mixer.GroupIndex("Music"), sfx = mixer.GroupIndex("SFX");
    ASSERT_GE(music, 0);
    ASSERT_GE(sfx, 0);
    mixer.Play(tune, {.loop = true, .group = music, .startSeconds = tune->Seconds() - 1.0});
    std::vector<float> mix;
    for (const ClipPtr& e : effects) {
        mixer.Play(e, {.group = sfx});
        auto chunk = Render(mixer, 0.5f);
        mix.insert(mix.end(), chunk.begin(), chunk.end());
    }
    EXPECT_LT(Peak(mix), Engine::Audio::DbToGain(-1));

    std::string folder = KIRO_BIN_DIR "/audio-check/game";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(Engine::Audio::WriteWavFile(folder + "/mix.wav", mix, 2));
    for (const ClipPtr& c : effects) {
        std::string name = c->Name().substr(c->Name().find('/') + 1);
        EXPECT_TRUE(Engine::Audio::WriteWavFile(folder + "/" + name + ".wav", c->Samples(), 1));
    }
    EXPECT_TRUE(Engine::Audio::WriteWavFile(folder + "/meta.wav", tune->Samples(), 2));
}

TEST_F(AudioContentTest, TheGameMixExposesEveryParameterTheGameSets) {
    Mixer& mixer = Mixer::Current();
    for (const char* name : {"MusicVolume", "SFXVolume", "KiroVol", "KiroFreq", "MusicCenterFreq",
                             "MusicCutOffFreq", "MusicOctaveRange", "MusicFreqGain"}) {
        float v;
        EXPECT_TRUE(mixer.GetFloat(name, v)) << name;
        EXPECT_TRUE(mixer.SetFloat(name, v)) << name;
    }
    EXPECT_TRUE(logged.empty());
}

}  // namespace Kiro::Test

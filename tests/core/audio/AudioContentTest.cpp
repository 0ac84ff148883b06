// The game's own sounds: every catalogue entry has a recipe, every effect is heard and none clips, the
// interface sounds are short and each its own, the meta tune loops without a seam after more than 30 s,
// and through the game's mix everything peaks under -1 dBFS. The clips and a mix are written to
// build/.../audio-check/game/ for listening.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <span>

#include "core/audio/AudioFixture.h"
#include "core/audio/SfxData.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/Fields.h"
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

TEST_F(AudioContentTest, EveryCatalogueEntryNamesARecipe) {
    auto& data = runtime.GetAssets().Data<Audio::SfxData>("audio/sfx");
    int entries = 0;
    for (const auto& [name, type] : ListFields(data, false)) {
        FieldPointer field = FindField(data, name);
        if (field.traits == &TraitsOf<Audio::AudioData>()) {
            ++entries;
            EXPECT_TRUE(static_cast<Audio::AudioData*>(field.value)->HasValidAudio()) << name << " is silent";
        } else if (field.traits == &TraitsOf<std::vector<Audio::AudioData>>()) {
            ++entries;
            auto& list = *static_cast<std::vector<Audio::AudioData>*>(field.value);
            EXPECT_FALSE(list.empty()) << name << " is silent";
            for (const Audio::AudioData& e : list)
                EXPECT_TRUE(e.HasValidAudio()) << name << ": " << e.audio.Path();
        }
    }
    EXPECT_GT(entries, 40);
    EXPECT_EQ(Audio::SfxData::Pick({}), nullptr) << "an empty list picks nothing";
    EXPECT_EQ(data.sfxPlayerWaveKiroFreq, 5000);
}

namespace {
/// The volumes that content plays each recipe at: every `{audio: path, volume: v}` in data and templates.
std::map<std::string, std::vector<float>> VolumesInContent() {
    std::map<std::string, std::vector<float>> volumes;
    std::function<void(const DataNode&)> walk = [&](const DataNode& n) {
        if (n.IsMap()) {
            const DataNode* audio = n.Get("audio");
            if (audio && audio->IsScalar()) {
                const DataNode* volume = n.Get("volume");
                volumes[audio->Scalar()].push_back(volume ? static_cast<float>(volume->AsDouble("volume"))
                                                          : 1.0f);
            }
            for (const auto& [key, value] : n.Entries()) walk(value);
        } else if (n.IsList()) {
            for (const DataNode& item : n.Items()) walk(item);
        }
    };
    for (const char* folder : {"/data", "/templates"})
        for (const auto& f :
             std::filesystem::recursive_directory_iterator(KIRO_ASSET_DIR + std::string(folder)))
            if (f.path().extension() == ".yaml") walk(DataNode::ParseFile(f.path().string()));
    return volumes;
}

/// The RMS of the loudest 50 ms: a sound that is one click and nothing after it is not heard.
float LoudestRms(std::span<const float> s) {
    std::size_t window = std::min<std::size_t>(s.size(), Engine::Audio::SampleRate / 20);
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
        if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
        best = std::max(best, sum);
    }
    return window ? static_cast<float>(std::sqrt(best / static_cast<double>(window))) : 0.0f;
}
}  // namespace

// Every effect recipe, at the quietest volume content plays it at, peaks over -24 dBFS and holds 50 ms
// over -36 dBFS RMS (the ambient beds sit near -20 dBFS); at the loudest, it peaks under -1 dBFS, so the
// master's limiter never has to squash a single effect. The effects group and the top group sit at 0 dB.
// The levels are written to audio-check/game/effect-levels.txt, quietest first.
TEST_F(AudioContentTest, EveryEffectIsHeardAndNoneClips) {
    auto volumes = VolumesInContent();
    struct Level {
        std::string path;
        float peakDb, rmsDb, loudestDb;
    };
    std::vector<Level> levels;
    std::string root = KIRO_ASSET_DIR "/audio";
    for (const auto& f : std::filesystem::recursive_directory_iterator(root)) {
        std::string path = std::filesystem::relative(f.path(), root).replace_extension().generic_string();
        if (f.path().extension() != ".yaml" || path == "mixer" || path.starts_with("music/")) continue;
        ClipPtr clip = Synth(path);
        float quiet = 1, loud = 1;
        if (auto it = volumes.find(path); it != volumes.end()) {
            quiet = std::ranges::min(it->second);
            loud = std::ranges::max(it->second);
        }
        float peak = clip->Peak();
        levels.push_back({path, Engine::Audio::GainToDb(peak * quiet),
                          Engine::Audio::GainToDb(LoudestRms(clip->Samples()) * quiet),
                          Engine::Audio::GainToDb(peak * loud)});
    }
    ASSERT_GT(levels.size(), 60u);
    std::ranges::sort(levels, {}, &Level::peakDb);
    std::string folder = KIRO_BIN_DIR "/audio-check/game";
    std::filesystem::create_directories(folder);
    std::ofstream report(folder + "/effect-levels.txt");
    for (const Level& l : levels) {
        report << l.path << " peak " << l.peakDb << " dBFS, loudest 50 ms " << l.rmsDb
               << " dBFS RMS, at most " << l.loudestDb << " dBFS\n";
        EXPECT_GT(l.peakDb, -24) << l.path << " is too quiet to hear";
        EXPECT_GT(l.rmsDb, -36) << l.path << " is only a click";
        EXPECT_LT(l.loudestDb, -1) << l.path << " clips";
    }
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

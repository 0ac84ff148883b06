// The audio source component in a running game: clips that load themselves on a later frame, one-shots,
// pausing with the application, stopping with its object, changes while it plays, and recording.

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/Fixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestUtil.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/WavFile.h"

using namespace Engine;
using namespace AudioTest;

namespace {

class AudioSourceTest : public EngineTest::EngineFixture {
protected:
    // Builds a speaker whose fields are all set before it is activated, because activation is the
    // moment at which playOnAwake takes effect.
    AudioSource& Source(const std::string& clip, bool playOnAwake = false, bool loop = false) {
        auto o = Object::Create("Speaker");
        o->SetActive(false);
        auto& s = o->AddComponent<AudioSource>();
        s.clip = ClipRef(clip);
        s.playOnAwake = playOnAwake;
        s.loop = loop;
        o->SetActive(true);
        return s;
    }
    // Bound after the base fixture has been constructed, so this is the mixer of the running
    // engine.
    Mixer& mixer = Mixer::Current();
};

TEST_F(AudioSourceTest, ClipLoadsOnALaterFrameAndPlaysOnArrival) {
    AudioSource& s = Source("test/beep", true);
    EXPECT_EQ(s.Clip(), nullptr) << "never inside the call";
    EXPECT_TRUE(s.IsPlaying()) << "about to play";
    // The source counts as playing from the moment it is asked to, though the mixer has no voice
    // until the clip is there.
    EXPECT_EQ(mixer.LiveVoices(), 0);
    Frames(1);
    ASSERT_NE(s.Clip(), nullptr);
    EXPECT_EQ(mixer.LiveVoices(), 1);
    EXPECT_EQ(ClipLibrary::Current().Holds("test/beep"), 1);
    Seconds(0.1f);
    EXPECT_NEAR(s.PlaybackTime(), 0.1f, 0.02f);
    // 0.4 s after the start in all, well past the end of the short beep.
    Seconds(0.3f);
    EXPECT_FALSE(s.IsPlaying()) << "a clip that does not loop ends";

    AudioSource& again = Source("test/beep", true);
    EXPECT_NE(again.Clip(), nullptr) << "a loaded clip is shared at once";
    // Only the new source's voice is left: the first one ended with its clip.
    EXPECT_EQ(mixer.LiveVoices(), 1);
}

TEST_F(AudioSourceTest, AnUnheldClipStaysForTheNextPeriodAndGoesAfterIt) {
    ClipLibrary& library = ClipLibrary::Current();
    const ClipRef beep("test/beep"), hum("test/hum");
    // Two ways to load: beep is loaded without a hold, so the idle sweep may take it, while hum is
    // held and must survive each sweep.
    auto request = beep.LoadUnheld();
    auto held = hum.Load();
    Frames(1);
    ASSERT_NE(request.Result(), nullptr);
    EXPECT_EQ(library.Holds("test/beep"), 0);
    // Each call of UnloadIdle closes one period. The clip outlives the period it was loaded in and
    // the following one, and goes with the third call.
    EXPECT_EQ(library.UnloadIdle(), 0) << "loaded in this period";
    EXPECT_EQ(library.UnloadIdle(), 0) << "and in the one before";
    EXPECT_EQ(library.UnloadIdle(), 1);
    EXPECT_EQ(beep.State(), ClipRef::LoadState::None);
    EXPECT_EQ(hum.State(), ClipRef::LoadState::Ready) << "a held clip stays";
    // Unloading gives up the library's share only; the request still has its own.
    EXPECT_NE(request.Result(), nullptr) << "whoever has the clip keeps its share";

    // Looking a clip up to play it again keeps it another period.
    beep.LoadUnheld();
    Frames(1);
    library.UnloadIdle();
    library.UnloadIdle();
    // Asking for the loaded clip counts as a use too. Without it the next sweep would be the third
    // since the last use and would unload the clip, as it did above.
    EXPECT_NE(beep.Loaded(), nullptr);
    EXPECT_EQ(library.UnloadIdle(), 0);
    EXPECT_EQ(beep.State(), ClipRef::LoadState::Ready);
}

TEST_F(AudioSourceTest, AFaultyRecipeFailsItsLoadWithTheLine) {
    // The same faulty recipe is asked for by a plain request and by a source, so both must see the
    // failure.
    auto request = ClipRef("test/broken").Load();
    AudioSource& s = Source("test/broken", true);
    Frames(1);
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.Succeeded());
    // The message leads to the exact field, down to the layer's index in its list.
    EXPECT_TRUE(LoggedContaining("broken.yaml:4: effect.layers[0].envelope.atack"));
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(ClipRef("test/broken").State(), ClipRef::LoadState::Failed);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopTogether) {
    // Synthesized straight from the file, not through the library. It can be played at once, while
    // the library still has no "test/beep" loaded, which the later one-shot by reference depends
    // on.
    ClipPtr beep = ClipLibrary::SynthesizeFile(KIRO_TEST_DIR "/engine/assets/audio/test/beep.yaml", "beep");
    AudioSource& s = Source("test/hum", false, true);
    Frames(1);
    s.Play();
    s.PlayOneShot(beep, 0.5f);
    s.PlayOneShot(beep, 0.5f);
    // The looping hum and two copies of the beep, each with a voice of its own.
    EXPECT_EQ(mixer.LiveVoices(), 3);
    Frames(1);
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    // The source reports silence at once, but the count of voices is read only after another
    // frame.
    Frames(1);
    EXPECT_EQ(mixer.LiveVoices(), 0) << "the clip and both one-shots";

    s.PlayOneShot(ClipRef("test/beep"));
    EXPECT_EQ(mixer.LiveVoices(), 0) << "a recipe not yet loaded plays on arrival";
    Frames(1);
    EXPECT_EQ(mixer.LiveVoices(), 1);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioSourceTest, PausesWithTheApplicationAndStopsWithItsObject) {
    AudioSource& s = Source("test/hum", true, true);
    Seconds(0.2f);
    ASSERT_TRUE(s.IsPlaying());
    runtime.Pause("focus");
    // The place is read after this short advance, so what matters is that it stays put through the
    // next 0.3 s.
    mixer.Advance(0.02f);  // the device pulls on while no frame runs
    float at = s.PlaybackTime();
    mixer.Advance(0.3f);
    EXPECT_NEAR(s.PlaybackTime(), at, 1e-6f) << "paused where it was";
    runtime.Resume("focus");
    mixer.Advance(0.1f);
    // 0.1 s was played; half of that is enough to show it moves again. The hum is about 0.2 s into
    // its 0.5 s, so it cannot wrap round and appear to go back.
    EXPECT_GT(s.PlaybackTime(), at + 0.05f);

    s.PlayOneShot(ClipLibrary::SynthesizeFile(KIRO_TEST_DIR "/engine/assets/audio/test/beep.yaml", "beep"));
    s.Pause();
    EXPECT_FALSE(s.IsPlaying()) << "the clip and its one-shot";
    s.UnPause();
    EXPECT_TRUE(s.IsPlaying());

    // Deactivating stops the source for good, unlike a pause: a frame later the mixer has no
    // voices left.
    s.object().SetActive(false);
    EXPECT_FALSE(s.IsPlaying());
    Frames(1);
    EXPECT_EQ(mixer.LiveVoices(), 0);
}

TEST_F(AudioSourceTest, LoopAndClipChangeWhilePlaying) {
    AudioSource& s = Source("test/hum", true, true);
    Seconds(1.2f);
    EXPECT_TRUE(s.IsPlaying()) << "looping past its 0.5 s";
    s.loop = false;
    // After 1.2 s the 0.5 s clip is 0.2 s into its third pass, so the remaining 0.3 s run out
    // within these 0.6 s.
    Seconds(0.6f);
    EXPECT_FALSE(s.IsPlaying()) << "the loop ends at the clip's end once the flag is off";

    s.SetClip(ClipRef("test/beep"));
    s.loop = true;
    s.Play();
    // The beep is not loaded yet, so Play waits for this frame to bring it in.
    Frames(1);
    EXPECT_EQ(s.Clip()->Name(), "test/beep");
    EXPECT_TRUE(s.IsPlaying());
    Seconds(0.5f);
    EXPECT_TRUE(s.IsPlaying()) << "the new clip loops";
    s.volume = 0;
    // Some frames pass so that the new volume has reached the voice before its output is measured.
    Frames(6);
    auto quiet = Render(mixer, 0.05f);
    EXPECT_LT(Peak(quiet), 1e-3f) << "volume reaches the voice that plays";
}

// The source's fields come from a template here, and a group that does not exist must be refused
// at load time with its line and field.
TEST_F(AudioSourceTest, ComesFromContentAndItsGroupMustExist) {
    Ref<Object> speaker = runtime.GetAssets().InstantiateNow("test/speaker");
    auto* s = speaker->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->output.Name(), "Music");
    EXPECT_EQ(s->volume, 0.5f);
    Seconds(0.5f);
    EXPECT_TRUE(s->IsPlaying());
    // 0.5 s at a pitch of 1.5 covers 0.75 s of the clip; less one whole loop of 0.5 s, that leaves
    // 0.25 s.
    EXPECT_NEAR(s->PlaybackTime(), 0.5f * 1.5f - 0.5f, 0.05f) << "a pitch of 1.5 through a loop of 0.5 s";
    try {
        runtime.GetAssets().LoadTemplateNow("test/speaker-broken");
        ADD_FAILURE() << "an unknown group loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.Line(), 5);
        EXPECT_EQ(e.Field(), "output");
    }
}

TEST_F(AudioSourceTest, RecordingFollowsTheFrames) {
    Source("test/beep", true);
    mixer.StartRecording(0.5f);
    // 0.5 s needs thirty frames; the bound of 200 keeps a recording that never finishes from
    // looping for ever.
    for (int i = 0; i < 200 && !mixer.RecordingDone(); ++i) Frames(1);
    // The process id in the name keeps test runs that go on side by side from writing the same
    // file.
    std::string path = KIRO_BIN_DIR "/audio-source-test-" + std::to_string(::getpid()) + ".wav";
    ASSERT_TRUE(Audio::WriteWavFile(path, mixer.TakeRecording(), 2));
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    // A 44-byte header, then 24000 frames of two channels with two bytes each. Asserted because
    // the reads below index into these bytes.
    ASSERT_EQ(bytes.size(), 44u + 24000u * 4) << "0.5 s of 16-bit stereo";
    EXPECT_EQ(std::string(bytes.data() + 8, 4), "WAVE");
    std::vector<float> left;
    // Steps over whole stereo frames of 4 bytes and takes the left sample, low byte first. The
    // mask stops a signed char from spreading its sign over the high byte, and the cast to 16 bits
    // gives the sample its own sign.
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 4)
        left.push_back(static_cast<std::int16_t>((bytes[i] & 0xFF) | (bytes[i + 1] << 8)) / 32767.0f);
    // At 48000 samples a second, 9600 samples are the first 0.2 s, while the beep sounds. The
    // quiet part is measured from 14400, or 0.3 s, after its end.
    EXPECT_GT(Peak(std::span(left).subspan(0, 9600)), 0.3f) << "the beep that started on the first frame";
    EXPECT_LT(Peak(std::span(left).subspan(14400)), 1e-3f) << "and ended 0.22 s later";
    // Thirty frames of 1/60 s make up the 0.5 s exactly, so the recording began with the first
    // frame and lost none.
    EXPECT_EQ(Time::FrameCount(), 30u) << "the clip arrived and started on the first of the thirty frames";
    std::filesystem::remove(path);
}

}  // namespace

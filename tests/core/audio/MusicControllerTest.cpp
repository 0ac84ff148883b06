// The music service: plays, fades and cross-fades on its two sources (also when a new piece cuts one
// short), fades in real time, follows the music option and muffles the music under water.

#include "core/audio/AudioFixture.h"
#include "core/audio/MusicController.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/time/Time.h"

using namespace Engine;
using namespace Kiro::Audio;

namespace Kiro::Test {

// Puts one MusicController on an object with two audio sources and checks what its calls leave in
// the sources, the mixer and the log. The constructor fills in the component while its object is
// inactive, then activates it and prepares three pieces with different volumes and one fade time.
// Most tests start or stop a piece, let frames or seconds pass so that loading and fading can
// proceed, and then look at the sources. The option tests instead change the fixture's shared
// options or raise a hub event, and read the mixer straight away.
class MusicControllerTest : public AudioFixture {
protected:
    MusicControllerTest() {
        host = Speaker("Music", 2);
        music = &host->AddComponent<MusicController>();
        // This is the level, in decibels, that the option tests expect back in MusicVolume after
        // unmuting.
        music->defaultVolume = -3;
        host->SetActive(true);
        a.audio = ClipRef("ui/buy");
        b.audio = ClipRef("ui/back");
        c.audio = ClipRef("ui/ok");
        // The three volumes differ, so a source's final volume also shows whose level it ended at.
        a.volume = 0.8f;
        b.volume = 0.6f;
        c.volume = 0.5f;
        a.fadeDuration = b.fadeDuration = c.fadeDuration = 0.5f;
    }
    AudioSource& S(int i) const { return *music->allAudioSources[static_cast<std::size_t>(i)]; }
    // Counts sources that hold a clip, playing or not; 1 means that the other source was emptied
    // and not just silenced.
    int WithClip() const { return (S(0).Clip() ? 1 : 0) + (S(1).Clip() ? 1 : 0); }
    std::string ClipOf(AudioSource& s) const { return s.Clip() ? s.Clip()->Name() : "-"; }

    Ref<Object> host;
    MusicController* music = nullptr;
    MusicData a, b, c;
};

TEST_F(MusicControllerTest, PlaysOnItsFirstSourceAndLoadsAPieceOnce) {
    ASSERT_EQ(music->allAudioSources.size(), 2u);
    music->Play(&a, true, false, false);
    // A first play has to load its clip, so it gets two frames; the repeated play below needs one.
    Frames(2);
    EXPECT_TRUE(S(0).IsPlaying());
    EXPECT_TRUE(S(0).loop);
    EXPECT_FLOAT_EQ(S(0).volume, 0.8f);
    ASSERT_NE(music->GetCurrentMusicData(), nullptr);
    EXPECT_EQ(*music->GetCurrentMusicData(), a);
    const ClipPtr first = S(0).Clip();

    music->Play(&a, true, false, false);
    Frames(1);
    EXPECT_TRUE(S(0).IsPlaying()) << "loaded already: plays on the next routine step";
    EXPECT_EQ(S(0).Clip(), first) << "the same clip, not loaded again";
    EXPECT_EQ(ClipLibrary::Current().Holds("ui/buy"), 0)
        << "no hold is kept: the source's share keeps it while it plays";

    // Without a fade the stop takes effect inside the call, so no frame passes before the checks.
    music->Stop(&a, false);
    EXPECT_FALSE(S(0).IsPlaying());
    EXPECT_EQ(S(0).Clip(), nullptr);
    EXPECT_EQ(*music->GetCurrentMusicData(), a) << "the stopped music stays the current one";
}

TEST_F(MusicControllerTest, CrossFadeMovesThePieceToTheOtherSource) {
    music->Play(&a, true, false, false);
    Frames(2);
    music->Play(&b, true, false, true);
    // This is half of the 0.5 s fade. An even fade would put the old piece near 0.4 and the new
    // one near 0.3; the wide bounds leave room for loading time.
    Seconds(0.25f);
    EXPECT_TRUE(S(0).IsPlaying());
    EXPECT_TRUE(S(1).IsPlaying());
    EXPECT_GT(S(0).volume, 0.1f);
    EXPECT_LT(S(0).volume, 0.75f);
    EXPECT_GT(S(1).volume, 0.05f);
    EXPECT_LT(S(1).volume, 0.55f);
    // With 0.75 s gone in total the fade is over, so the old source must be empty and the index
    // moved.
    Seconds(0.5f);
    EXPECT_EQ(music->currentAudioSourceIndex, 1);
    EXPECT_EQ(S(0).Clip(), nullptr);
    EXPECT_FLOAT_EQ(S(1).volume, 0.6f);
    EXPECT_EQ(ClipOf(S(1)), "ui/back");

    // Cross-fading while nothing plays: the new piece comes in on the other source all the same.
    music->Stop(&b, false);
    music->Play(&c, true, false, true);
    Seconds(0.7f);
    EXPECT_EQ(music->currentAudioSourceIndex, 0);
    EXPECT_EQ(WithClip(), 1);
    EXPECT_FLOAT_EQ(S(0).volume, 0.5f);

    // No fade time: the change is made at once.
    a.fadeDuration = 0;
    music->Play(&a, true, false, true);
    Frames(3);
    EXPECT_EQ(music->currentAudioSourceIndex, 1);
    EXPECT_EQ(WithClip(), 1);
    EXPECT_FLOAT_EQ(S(1).volume, 0.8f);
    // A change with zero duration is made within the call, so it can be checked without a frame.
    music->SetVolume(0.3f, 0);
    EXPECT_FLOAT_EQ(S(1).volume, 0.3f);
}

TEST_F(MusicControllerTest, APlayThatCutsAFadeShortLeavesOnePieceAtItsVolume) {
    struct Case {
        const char* name;
        bool secondCrossFade;
    };
    // Both cases use the same controller, so the second starts on whichever source the first ended
    // on. That is why the checks go through currentAudioSourceIndex and not a fixed source.
    for (Case k : {Case{"cut by a plain play", false}, Case{"cut by another cross-fade", true}}) {
        SCOPED_TRACE(k.name);
        music->Play(&a, true, false, false);
        Frames(2);
        music->Play(&b, true, false, true);
        // At 0.2 s of a 0.5 s cross-fade both sources are still changing when the third piece
        // arrives.
        Seconds(0.2f);
        music->Play(&c, true, false, k.secondCrossFade);
        // Long enough for a leftover 0.5 s fade to finish and show itself as a wrong volume or a
        // second clip.
        Seconds(1.5f);
        EXPECT_EQ(WithClip(), 1) << "never two tunes";
        AudioSource& now = S(music->currentAudioSourceIndex);
        EXPECT_EQ(ClipOf(now), "ui/ok");
        EXPECT_TRUE(now.IsPlaying()) << "never silence";
        EXPECT_FLOAT_EQ(now.volume, 0.5f) << "no stale fade pulls it";
        music->Stop(&c, false);
        Frames(1);
    }

    // A fade-out cut short by a new piece: the new piece keeps its volume.
    music->Play(&a, true, false, false);
    Frames(2);
    music->Stop(&a, true);
    Seconds(0.2f);
    music->Play(&b, true, false, false);
    // The cut fade-out had 0.3 s left; had it gone on, it would have pulled this piece below 0.6
    // or stopped it by now.
    Seconds(1);
    EXPECT_EQ(ClipOf(S(music->currentAudioSourceIndex)), "ui/back");
    EXPECT_FLOAT_EQ(S(music->currentAudioSourceIndex).volume, 0.6f);
}

TEST_F(MusicControllerTest, FadesRunInRealTime) {
    // At scale 0 game time stands still, so any progress below can only come from real time.
    Time::SetScale(0);
    music->Play(&a, true, true, false);
    Frames(2);
    EXPECT_TRUE(S(0).IsPlaying());
    EXPECT_LT(S(0).volume, 0.8f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(S(0).volume, 0.8f);

    music->SetVolume(0.2f, 1);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(S(0).volume, 0.2f);
    // Goes back to the volume of the current piece, 0.8, and not to the last one set.
    music->ResetVolume(0.5f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(S(0).volume, 0.8f);

    // The piece playing is a, yet it is the one that stops: the argument does not choose the
    // source.
    music->Stop(&b, true);  // the duration comes from the argument
    Seconds(0.6f);
    EXPECT_FALSE(S(0).IsPlaying());
    EXPECT_EQ(S(0).Clip(), nullptr);
    Time::SetScale(1);
}

TEST_F(MusicControllerTest, MissingMusicIsIgnored) {
    // The three plays cover a null pointer, a piece without a clip and a clip that can not be
    // found; none may log.
    MusicData none, missing;
    missing.audio = ClipRef("music/no-such-tune");
    music->Play(nullptr, true, true, false);
    music->Play(&none, true, true, false);
    music->Play(&missing, true, true, true);
    music->Stop(&a, true);  // nothing ever started
    Frames(3);
    EXPECT_EQ(music->GetCurrentMusicData(), nullptr);
    EXPECT_EQ(WithClip(), 0);
    EXPECT_TRUE(logged.empty());
}

TEST_F(MusicControllerTest, MuteAndUnmuteFollowTheMusicOption) {
    music->Mute();
    EXPECT_EQ(Param("MusicVolume"), -80);
    music->Unmute();
    EXPECT_EQ(Param("MusicVolume"), -3);

    // Writing the option raises no event, so the mixer changes only with the calls that follow.
    options.isMusicOn = false;
    music->Mute();
    music->Unmute();
    EXPECT_EQ(Param("MusicVolume"), -80) << "the option is off";
    music->UpdateVolume();
    EXPECT_EQ(Param("MusicVolume"), -80);

    options.isMusicOn = true;
    music->UpdateVolume();
    EXPECT_EQ(Param("MusicVolume"), -3);
    // The stored option is still on here, so the music follows the event's argument.
    hub->InvokeAudioMusicOptionChanged(false);
    EXPECT_EQ(Param("MusicVolume"), -80);
    hub->InvokeAudioMusicOptionChanged(true);
    EXPECT_EQ(Param("MusicVolume"), -3);

    host->SetActive(false);
    hub->InvokeAudioMusicOptionChanged(false);
    EXPECT_EQ(Param("MusicVolume"), -3) << "unsubscribed while disabled";
}

TEST_F(MusicControllerTest, UnderWaterTheFiltersTakeTheGameDataAndComeBackAfter) {
    float centre = Param("MusicCenterFreq"), cutoff = Param("MusicCutOffFreq");
    float octaves = Param("MusicOctaveRange"), gainDb = Param("MusicFreqGain");
    options.underWaterFreqCenter = 600;
    options.underWaterOctaveRange = 2;
    options.underWaterFrequencyGain = 0.5f;
    music->EnableUnderwaterEffect();
    EXPECT_EQ(Param("MusicCenterFreq"), 600);
    EXPECT_EQ(Param("MusicCutOffFreq"), 600);
    EXPECT_EQ(Param("MusicOctaveRange"), 2);
    // The mixer holds this gain in decibels while the option is a ratio: 20 * log10(0.5) is about
    // -6.02. GetMixerValue turns it back into 0.5.
    EXPECT_NEAR(Param("MusicFreqGain"), -6.02f, 0.01f) << "a ratio of 0.5 is -6 dB on the peak filter";
    EXPECT_NEAR(MusicController::GetMixerValue(MixerParameter::MusicFreqGain), 0.5f, 1e-4f);

    music->DisableUnderwaterEffect();
    EXPECT_EQ(Param("MusicCenterFreq"), centre);
    EXPECT_EQ(Param("MusicCutOffFreq"), cutoff);
    EXPECT_EQ(Param("MusicOctaveRange"), octaves);
    EXPECT_NEAR(Param("MusicFreqGain"), gainDb, 1e-4f);

    music->ResetMixerValue(static_cast<MixerParameter>(7));
    EXPECT_TRUE(LoggedContaining("the parameter 7 can not be reset."));
}

}  // namespace Kiro::Test

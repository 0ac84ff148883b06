// The sound-effect service and the per-object sounds: one-shots over loops, the looped one-shot refused,
// the effects option through the hub, the level's pause, the run's end and the click sounds.

#include "core/audio/AudioController.h"
#include "core/audio/AudioFixture.h"
#include "core/audio/SfxController.h"
#include "core/audio/TriggerSound.h"
#include "engine/assets/Assets.h"

using namespace Engine;
using namespace Kiro::Audio;

namespace Kiro::Test {

// Checks the shared SfxController, and the AudioController that single objects carry, mostly by
// counting the voices the mixer has live. The constructor gives the service its catalogue and
// default levels, registers it and only then activates it. Tests play entries, raise hub events
// for the option, the pause or the end of the run, and let frames pass before counting. The stored
// options and the event arguments are set separately, because the service and the object sounds do
// not follow the same one.
class SfxControllerTest : public AudioFixture {
protected:
    SfxControllerTest() {
        host = Speaker("Sfx", 2);
        sfx = &host->AddComponent<SfxController>();
        sfx->data = &runtime.GetAssets().Data<SfxData>("audio/sfx");
        sfx->defaultVolume = -2;
        sfx->defaultEffectVolume = -4;
        // The trigger components in the last test get no pointer to the service; it is offered to
        // them here, under its interface.
        ZUB::Common::ServiceLocator::ServiceLocator::Current()->Register<ISfx>(sfx);
        host->SetActive(true);
        click.audio = ClipRef("ui/ok");
        buy.audio = ClipRef("ui/buy");
        buy.volume = 0.7f;
    }
    AudioSource& S(int i) const { return *sfx->allAudioSources[static_cast<std::size_t>(i)]; }
    // The source and the controller are both in place before activation, so the controller is
    // enabled with its source present. The local handle ends with the call, yet the object lives
    // on in the scene.
    AudioController& ObjectSound(const char* name) {
        auto o = Speaker(name, 1);
        auto& c = o->AddComponent<AudioController>();
        o->SetActive(true);
        return c;
    }

    Ref<Object> host;
    SfxController* sfx = nullptr;
    AudioData click, buy;
};

TEST_F(SfxControllerTest, OneShotsOverlapOverALoopAndStopAlone) {
    // The flags are loop, then one-shot. A loop takes the second source and a plain single play
    // the first.
    sfx->Play(&buy, true, false);
    sfx->Play(&click, false, true);
    sfx->Play(&click, false, true);
    Frames(2);
    EXPECT_EQ(Mixer::Current().LiveVoices(), 3) << "both one-shots sound over the loop";
    EXPECT_TRUE(S(1).loop);
    EXPECT_FLOAT_EQ(S(1).volume, 0.7f);

    // With false the one-shots end but the looping source is left alone, so the count falls from 3
    // to 1.
    sfx->Stop(false);
    Frames(1);
    EXPECT_EQ(Mixer::Current().LiveVoices(), 1) << "the loop goes on";
    EXPECT_TRUE(S(1).IsPlaying());

    // Single plays replace each other on the first source.
    sfx->Play(&click, false, false);
    // Replaces the click at once: the loop and this sound make 2 voices, where an overlap would
    // make 3.
    sfx->Play(&buy, false, false);
    Frames(2);
    ASSERT_NE(S(0).Clip(), nullptr);
    EXPECT_EQ(S(0).Clip()->Name(), "ui/buy");
    EXPECT_EQ(Mixer::Current().LiveVoices(), 2);

    hub->InvokeLevelPaused();
    Frames(1);
    EXPECT_FALSE(S(0).IsPlaying());
    EXPECT_FALSE(S(1).IsPlaying());
    // The pause also takes the clip away, which is why the unpause below has nothing to resume.
    EXPECT_EQ(S(1).Clip(), nullptr);
    hub->InvokeLevelUnpaused();
    Frames(1);
    EXPECT_EQ(Mixer::Current().LiveVoices(), 0) << "the catalogue's sources do not resume";
}

TEST_F(SfxControllerTest, ALoopedOneShotLogsAndPlaysNothingAndMissingEntriesAreSkipped) {
    sfx->Play(&click, true, true);
    AudioData none, missing;
    missing.audio = ClipRef("ui/no-such-sound");
    sfx->Play(&none, false, true);
    sfx->Play(&missing, false, true);
    sfx->Play(nullptr, true, false);
    Frames(3);
    EXPECT_TRUE(LoggedContaining("Audios playing as one shot can't be looped."));
    // Only the looped one-shot may log; the empty entry, the missing clip and the null pointer are
    // passed over in silence.
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(Mixer::Current().LiveVoices(), 0);
}

TEST_F(SfxControllerTest, TheEffectsOptionMutesTheMixAndEveryObjectSound) {
    // Made before the option changes, so it learns of the change through the event; the later one
    // has to take it from the stored option.
    AudioController& early = ObjectSound("Urchin");
    sfx->UpdateVolume();
    EXPECT_EQ(Param("SFXVolume"), -2);
    EXPECT_EQ(Param("KiroVol"), -4);

    options.isSfxOn = false;
    hub->InvokeAudioSfxOptionChanged(false);
    EXPECT_EQ(Param("SFXVolume"), -80);
    EXPECT_EQ(Param("KiroVol"), -80);
    EXPECT_TRUE(early.AudioSrc()->mute);
    EXPECT_TRUE(ObjectSound("Crab").AudioSrc()->mute) << "enabled later, it starts muted";
    sfx->Unmute();
    EXPECT_EQ(Param("SFXVolume"), -80) << "the option is off";

    options.isSfxOn = true;
    // Option and argument disagree on purpose: the mix returns to -2 while the object's source
    // stays muted.
    hub->InvokeAudioSfxOptionChanged(false);  // the stored option decides for the service
    EXPECT_EQ(Param("SFXVolume"), -2);
    EXPECT_TRUE(early.AudioSrc()->mute) << "the argument decides for an object's sound";
    hub->InvokeAudioSfxOptionChanged(true);
    EXPECT_FALSE(early.AudioSrc()->mute);

    // The rewarded video mutes while the application is away, and gives the switch back after.
    sfx->Mute();
    EXPECT_EQ(Param("KiroVol"), -80);
    sfx->Unmute();
    EXPECT_EQ(Param("KiroVol"), -4);
}

TEST_F(SfxControllerTest, ObjectSoundsLoopPauseWithTheLevelAndStopWithTheRun) {
    AudioController& hum = ObjectSound("Laser");
    hum.Play(&buy, true);
    Frames(2);
    AudioSource& src = *hum.AudioSrc();
    EXPECT_TRUE(src.IsPlaying());
    EXPECT_TRUE(src.loop);
    hum.PlayOneShot(&click);
    Frames(2);
    EXPECT_EQ(Mixer::Current().LiveVoices(), 2);

    hub->InvokeLevelPaused();
    // The half second passes while paused, so a position that kept running would be far off after
    // the resume.
    Seconds(0.5f);
    EXPECT_FALSE(src.IsPlaying());
    float at = src.PlaybackTime();
    hub->InvokeLevelUnpaused();
    Frames(2);
    EXPECT_TRUE(src.IsPlaying()) << "resumed where it was";
    // Two frames at 60 per second add about 0.033 s to the position held during the pause. A
    // restart from zero or a skip over the paused time would miss the tolerance.
    EXPECT_NEAR(src.PlaybackTime(), at + 1.0f / 30, 0.02f);

    hub->InvokeGoToMetaPressed();
    EXPECT_FALSE(src.IsPlaying());

    hum.SetPitch(1.5f);
    EXPECT_FLOAT_EQ(src.pitch, 1.5f);
    hum.SetMixerValue("KiroFreq", 5000);
    EXPECT_EQ(Param("KiroFreq"), 5000) << "reaches the mixer by name";
    // The value goes to the shared mixer, so it changes the level for the whole mix and not only
    // for this object.
    hum.SetMixerValue("KiroVol", -20);
    EXPECT_EQ(Param("KiroVol"), -20);

    // A sound still loading when stopped never starts.
    AudioData fresh;
    // Uses a clip this test has not played before, so it is still loading when the stop comes. The
    // three frames give it time to start if the stop had not cancelled it.
    fresh.audio = ClipRef("ui/cancel");
    hum.Play(&fresh, true);
    hum.Stop();
    Frames(3);
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_EQ(Mixer::Current().LiveVoices(), 0);
}

TEST_F(SfxControllerTest, ClickSoundsPlayTheirCatalogueEntries) {
    auto buttonObject = Engine::Object::Create("OkButton");
    buttonObject->SetActive(false);
    auto& button = buttonObject->AddComponent<Button>();
    auto& onClick = buttonObject->AddComponent<TriggerSoundOnButtonClick>();
    onClick.clickSound = ClickSound::Buy;
    buttonObject->SetActive(true);
    // Addresses are compared, so the trigger must return the catalogue's own entry and not a copy;
    // an unknown value gives null.
    EXPECT_EQ(onClick.GetClickSound(ClickSound::Back), &sfx->data->sfxBackButton);
    EXPECT_EQ(onClick.GetClickSound(ClickSound::Toggle), &sfx->data->sfxGearsTogglePressed);
    EXPECT_EQ(onClick.GetClickSound(static_cast<ClickSound>(9)), nullptr);
    button.onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Mixer::Current().LiveVoices(), 1);
    // Clears the button's voice so that the toggle counts below start from zero.
    sfx->Stop(false);
    Frames(1);

    auto toggleObject = Engine::Object::Create("MusicToggle");
    toggleObject->SetActive(false);
    auto& toggle = toggleObject->AddComponent<Toggle>();
    toggleObject->AddComponent<TriggerSoundOnToggle>();
    toggleObject->SetActive(true);
    // Returns the voices live after one switch and then silences them, so each call counts its own
    // click alone. The order true, false, true matters: the first change is taken as the opening
    // state.
    auto clicksAfter = [&](bool on) {
        toggle.SetIsOn(on);
        Frames(2);
        int live = Mixer::Current().LiveVoices();
        sfx->Stop(false);
        Frames(1);
        return live;
    };
    EXPECT_EQ(clicksAfter(true), 0) << "the screen's own setting on opening is silent";
    EXPECT_EQ(clicksAfter(false), 0) << "switching off is silent";
    EXPECT_EQ(clicksAfter(true), 1);
}

}  // namespace Kiro::Test

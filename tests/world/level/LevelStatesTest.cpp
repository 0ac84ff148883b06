// The level's own flow: loading, init, start, riding, pause, death with its speed fade, revive and the
// fast forward.

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "world/segment/SegmentObjectData.h"

namespace Kiro::LevelTest {
namespace {

using Zone = Gameplay::GameplayZoneType;

// Drives a level through its state machine by raising hub events and running frames, then checks
// the state it lands in and what happens to speed, time scale and distance. A test first hands its
// sections to Run, then brings the level to its start state with StartRun, and only then raises
// events, since a state hears just the events it cares about. Ride takes the same path one step
// further, into riding. Count hangs counters on hub events through one shared listener, so a test
// subscribes before the step whose raises it wants to see.
class LevelStatesTest : public LevelFixture {
protected:
    /// Counts a hub event's raises.
    template <class... A>
    int& Count(Engine::Event<A...>& event) {
        // Each count lives on the heap, so the pointer caught by the handler and the reference
        // handed back stay good when the vector grows and moves its elements.
        counters.push_back(std::make_unique<int>(0));
        int* n = counters.back().get();
        // The counters share one listener, so the vector's size gives each subscription its own
        // number: 1 for the first, 2 for the second.
        event.Subscribe(&listener(), static_cast<int>(counters.size()), [n](A...) { ++*n; });
        return *n;
    }
    Engine::Component& listener() {
        // Made on first use, so a test that counts nothing adds no component to the services.
        if (!counterHost) counterHost = &services->AddComponent<Counter>();
        return *counterHost;
    }
    // ASSERT_TRUE needs a function returning void, and when it fails it leaves only this helper;
    // the calling test goes on.
    void Ride(Gameplay::GameplayData& section) {
        Run({&section});
        StartRun();
        events->InvokeLevelMissionStarted();
        ASSERT_TRUE(In<Level::State_Level_Kiroing>()) << Current();
    }
    struct Counter : Engine::Component {};
    Counter* counterHost = nullptr;
    std::vector<std::unique_ptr<int>> counters;
};

TEST_F(LevelStatesTest, ARunLoadsInitialisesItsPartsAndWaitsAtTheStart) {
    auto& beach = Section();
    Run({&beach});
    BuildLevel();
    Start();
    // Both counters must be in place before StartRun, which raises these events on its way to the
    // start state; subscribed afterwards they would stay at 0.
    int& loaded = Count(events->LevelLoaded());
    int& started = Count(events->LevelStarted());
    StartRun();

    EXPECT_TRUE(In<Level::State_Level_Start>()) << Current();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(Said("****** Loading level assets took "));
    EXPECT_EQ(mainUI->initializedWith.Get(), level);
    // Black at once in Initialize, then the loading state's black and fade; then the parts in order.
    const Calls expected = {"black", "ui", "black", "fade out", "wave", "camera", "boat"};
    Calls seen;
    // Mutes are dropped, so the comparison fixes the order of the other calls without saying when
    // or how often the sound is muted.
    for (auto& c : calls)
        if (c != "mute") seen.push_back(c);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(wave->boundSection, &beach);
    EXPECT_FLOAT_EQ(speed->value, 8) << "the boat rides in at the start speed";
    EXPECT_FALSE(level->IsLevelRunning());
}

TEST_F(LevelStatesTest, TheLevelStartsWithoutWaitingForTheTemplatesParsedAhead) {
    // How many frames the loading lasts decides how far the course has come when the rider takes the
    // wave: parsing ahead must not lengthen it, or it would change every ride.
    auto& beach = Section();
    // Three segments with three different template paths, which is where the 3 in the last
    // expected message comes from.
    for (const char* path : {"level-test/segment-a", "level-test/segment-b", "level-test/rock"}) {
        auto& segment = Make<Segment::SegmentObjectData>();
        segment.assetRef = Engine::TemplateRef(path);
        beach.basicSegmentsToSpawn.emplace_back(&segment);
    }
    Run({&beach});
    BuildLevel();
    Start();
    // The steps are taken by hand instead of through StartRun, so that the loop stops on the very
    // frame the start state is reached and the messages can be checked at that moment. The limit
    // of 10 frames turns a stuck load into a failed assertion, not an endless loop.
    root->SetActive(true);
    level->Initialize();
    for (int i = 0; i < 10 && !In<Level::State_Level_Start>(); ++i) Frames(1);
    ASSERT_TRUE(In<Level::State_Level_Start>()) << Current();
    EXPECT_FALSE(Said("templates ahead of the run")) << "the start waited for them";
    Frames(3);
    EXPECT_TRUE(Said("parsed 3 templates ahead of the run"));
}

TEST_F(LevelStatesTest, AnUnplayedTutorialRunsTheTutorialSectionOnTheFirstSectionsWave) {
    gameData->isOnWaveTutorialPlayed = false;
    auto& beach = Section();
    Run({&beach});
    StartRun();
    EXPECT_TRUE(Called("tutorial 2"));
    // The level reports the tutorial's data while the wave is bound to the beach, and the index
    // still points at the beach, section 0.
    EXPECT_EQ(level->Data(), tutorial);
    EXPECT_EQ(wave->boundSection, &beach);
    EXPECT_EQ(level->CurrentGameplayIndex(), 0);
}

TEST_F(LevelStatesTest, DebugModeGoesFromInitStraightToRidingWithTheBoatOn) {
    debug->SetDebugMode(true);
    auto& beach = Section();
    Run({&beach});
    StartRun();
    EXPECT_TRUE(In<Level::State_Level_Kiroing>()) << Current();
    EXPECT_TRUE(Called("boat"));
    EXPECT_TRUE(level->IsLevelRunning());
}

TEST_F(LevelStatesTest, RidingAdvancesTheRunExceptDuringABossFight) {
    auto& beach = Section();
    Ride(beach);
    EXPECT_TRUE(level->IsLevelRunning());
    Frames(10);
    const float distance = level->CurrentTotalDistance();
    EXPECT_GT(distance, 0);
    // The machine stays in its riding state; the flag alone has to hold the distance still for the
    // next ten frames.
    level->ActivateBossFight(true);
    Frames(10);
    EXPECT_FLOAT_EQ(level->CurrentTotalDistance(), distance);
}

TEST_F(LevelStatesTest, PauseFreezesTheRunAndUnpauseRestoresTheTimeScaleInForce) {
    auto& beach = Section();
    // A late start on the curve gives a time scale above 1. With a scale of exactly 1, restoring
    // the old value could not be told from a plain reset to 1.
    beach.levelStartTime = 60;
    Ride(beach);
    Frames(2);
    const float scale = Engine::Time::Scale();
    ASSERT_GT(scale, 1);
    const float distance = level->CurrentTotalDistance();

    events->InvokeLevelPaused();
    EXPECT_TRUE(In<Level::State_Level_Paused>());
    EXPECT_FALSE(level->IsLevelRunning());
    Frames(30);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 0);
    EXPECT_FLOAT_EQ(level->CurrentTotalDistance(), distance);

    events->InvokeLevelUnpaused();
    EXPECT_TRUE(In<Level::State_Level_Kiroing>());
    Frames(1);
    EXPECT_NEAR(Engine::Time::Scale(), scale, 1e-3);
}

TEST_F(LevelStatesTest, ARunLeftFromThePauseDoesNotTakeItsTimeScaleHome) {
    auto& beach = Section();
    beach.levelStartTime = 120;  // riding at time scale 2
    Ride(beach);
    Frames(2);
    events->InvokeLevelPaused();
    Frames(2);
    // The way home: time back to 1, then the level goes at the end of the frame.
    Engine::Time::SetScale(1);
    root->Destroy();
    Frames(2);
    // The reference turns false once its object is destroyed, which shows that the level went
    // while still paused.
    EXPECT_FALSE(root);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(LevelStatesTest, ADeathFadesTheSpeedToNothingInAboutThreeSeconds) {
    auto& beach = Section();
    // Caps the time scale at 1, so the fade below can be measured in plain seconds.
    beach.maxTimeScale = 1;
    Ride(beach);
    Frames(1);
    const float atDeath = speed->value;
    events->InvokePlayerDied({});
    EXPECT_TRUE(In<Level::State_Level_Died>());
    Seconds(1);
    // The checks fit a steady loss of 0.3 of the speed at death per second: 0.7 is left after 1 s,
    // 0.01 after 3.3 s, and nothing from about 3.33 s on. From 8 that would be 5.6, then 0.08,
    // then 0.
    EXPECT_NEAR(speed->value, atDeath * 0.7f, atDeath * 0.01f);
    Seconds(2.3f);
    EXPECT_NEAR(speed->value, 0, atDeath * 0.02f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(speed->value, 0);
    Seconds(2);
    EXPECT_FLOAT_EQ(speed->value, 0) << "and stays there without a revive";
    EXPECT_TRUE(In<Level::State_Level_Died>());
}

TEST_F(LevelStatesTest, ARevivedRiderGetsTheRunModelsSpeedBack) {
    auto& beach = Section();
    beach.maxTimeScale = 1;
    gameData->reviveSpeedMultiplier = 0.5f;
    gameData->reviveTimeToFullSpeed = 10;
    Ride(beach);
    Frames(1);
    events->InvokePlayerDied({});
    Seconds(1);
    // Read in the middle of the fade, at about 0.7 of the speed at death, so a speed that moves
    // away from it after the revive is the run model's again.
    const float faded = speed->value;
    events->InvokePlayerRevived();
    EXPECT_TRUE(In<Level::State_Level_Kiroing>());
    Frames(1);
    EXPECT_GE(speed->value, 8) << "never below the start speed";
    EXPECT_NE(speed->value, faded) << "the fade has stopped";
}

TEST_F(LevelStatesTest, TheFastForwardRunsFiveSecondsAddingIngredientsThenStartsTheMission) {
    auto& beach = Section();
    Run({&beach});
    StartRun();
    int& exited = Count(events->LevelFastForwardExited());
    int& missions = Count(events->LevelMissionStarted());
    events->InvokeFastForwardEntered();
    ASSERT_TRUE(In<Level::State_Level_FastForward>()) << Current();

    int frames = 0;
    float scaled = 0;
    int lastIngredients = 0;
    while (In<Level::State_Level_FastForward>() && frames < 1000) {
        Frames(1);
        ++frames;
        // The five seconds are counted in scaled time, so the number of frames depends on the time
        // scale; summing the deltas measures the length whatever the scale is.
        scaled += Engine::Time::Delta();
        EXPECT_LE(collector->CollectedIngredients() - lastIngredients, 1) << "at most one a frame";
        lastIngredients = collector->CollectedIngredients();
    }
    EXPECT_TRUE(In<Level::State_Level_Kiroing>()) << Current();
    EXPECT_NEAR(scaled, 5, 0.1f);
    // With frames of 0.05 s or more, an ingredient at least every second frame means one per 0.1 s
    // at that frame length, so 5 s bring at least 50.
    EXPECT_GE(lastIngredients, 5 / 0.1f) << "one at least every other frame of 0.05 s or more";
    EXPECT_LE(lastIngredients, frames);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(missions, 1);
    EXPECT_TRUE(Called("sfx stop loop"));
    ASSERT_FALSE(sfx->played.empty());
    EXPECT_EQ(sfx->played.back(), &sfx->data->sfxFastForwardDeactivate);
    // At 17 times the pace, 5 s add about 85 to the curve time; the bound of 80 leaves room for
    // the frames at either end.
    EXPECT_GT(level->CurrentTime(), 5 * 16) << "curve time runs 17 times as fast";
    EXPECT_EQ(level->Data(), &beach) << "the section stays while the maximum is locked";
}

TEST_F(LevelStatesTest, TheMaximumFastForwardAddsThreeAtATimeAndMovesToTheNextSection) {
    gameData->isFastForwardMaximumUnlocked = true;
    auto& beach = Section();
    auto& wreck = Section(Zone::Shipwreck);
    Run({&beach, &wreck});
    StartRun();
    events->InvokeFastForwardEntered();
    Frames(4);
    EXPECT_EQ(collector->CollectedIngredients() % 3, 0);
    // Zero is also divisible by 3, so the check above proves something only together with this
    // one.
    EXPECT_GT(collector->CollectedIngredients(), 0);
    Seconds(5);
    EXPECT_TRUE(In<Level::State_Level_Kiroing>()) << Current();
    EXPECT_EQ(level->Data(), &wreck);
}

TEST_F(LevelStatesTest, EveryStateGoesToTheFastForwardWhenItStarts) {
    auto& beach = Section();
    Ride(beach);
    events->InvokePlayerDied({});
    ASSERT_TRUE(In<Level::State_Level_Died>());
    // The fast forward tests above enter from the start state; here it has to be reached from
    // death, with the speed fade under way.
    events->InvokeFastForwardEntered();
    EXPECT_TRUE(In<Level::State_Level_FastForward>()) << Current();
}

TEST_F(LevelStatesTest, EventsOfOtherStatesAreNotHeard) {
    auto& beach = Section();
    Run({&beach});
    StartRun();
    // None of these three may move a level that waits at the start. Further down, an unpause while
    // riding must change nothing either.
    events->InvokeLevelPaused();
    events->InvokePlayerDied({});
    events->InvokePlayerRevived();
    EXPECT_TRUE(In<Level::State_Level_Start>()) << Current();
    events->InvokeLevelMissionStarted();
    events->InvokeLevelUnpaused();
    EXPECT_TRUE(In<Level::State_Level_Kiroing>()) << Current();
}

TEST_F(LevelStatesTest, InitializeOnARunningMachineGoesBackToInit) {
    auto& beach = Section();
    Ride(beach);
    // Forgets the calls of the first loading, so the checks below see only what the second
    // Initialize causes.
    calls.clear();
    level->Initialize();
    Frames(2);
    EXPECT_TRUE(In<Level::State_Level_Start>()) << Current();
    EXPECT_TRUE(Called("wave"));
    EXPECT_FALSE(Called("ui")) << "the loading state is not entered again";
}

}  // namespace
}  // namespace Kiro::LevelTest

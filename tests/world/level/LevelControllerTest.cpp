// The run model per riding frame, the section switch, the revive ramp, the difficulty index, the scoped
// services and the debug key and time scale.

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "core/input/ITouch.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "rider/player/PlayerController.h"
#include "rider/player/PlayerData.h"

namespace Kiro::LevelTest {
namespace {

using ZUB::Common::ServiceLocator::ServiceLocator;
using Zone = Gameplay::GameplayZoneType;

// Rides over sections whose numbers make the run model easy to work out by hand. A test frame is
// 1/60 s of real time and the fixture's speed goes from 8 to 16, so the level's figures can be
// compared with a formula instead of recorded values.
class LevelControllerTest : public LevelFixture {
protected:
    /// Starts a run of these sections and rides until the mission starts.
    void Ride(std::initializer_list<Gameplay::GameplayData*> sections) {
        // The sections go in first, because Initialize, which StartRun calls, takes the current
        // section from them.
        Run(sections);
        StartRun();
        // A failed ASSERT_TRUE returns from Ride but not from the test that called it, so the test
        // body still goes on with the level in the wrong state. The state's name in the message
        // helps to recognise the failures that follow from it.
        ASSERT_TRUE(In<Level::State_Level_Start>()) << Current();
        events->InvokeLevelMissionStarted();
        ASSERT_TRUE(In<Level::State_Level_Kiroing>()) << Current();
    }
    void PressKey(Engine::Key key) {
        // The key is down for one whole frame and its release gets a second one. Feeding both
        // before a single frame could leave the key up again by the time the level looks.
        Engine::InputFeed::Get().KeyDown(key);
        Frames(1);
        Engine::InputFeed::Get().KeyUp(key);
        Frames(1);
    }
};

// Goes through the steps of StartRun by hand, since StartRun also runs four frames and the checks
// are about the level right after Initialize.
TEST_F(LevelControllerTest, InitializeResetsTheRunAndStartsTheSectionsMusic) {
    auto& beach = Section();
    beach.levelStartTime = 30;
    beach.levelAudio.audio = Engine::ClipRef("level-test/tune");
    Run({&beach});
    BuildLevel();
    Start();
    root->SetActive(true);
    level->Initialize();

    EXPECT_EQ(level->Data(), &beach);
    EXPECT_FLOAT_EQ(level->CurrentTime(), 30);
    EXPECT_FLOAT_EQ(level->CurrentTotalDistance(), 0);
    // At curve time 30 the curve speed is 8 + 8 x 30/120 = 10, a multiplier of 1.25. Initialize
    // still sets 1; the multiplier follows the curve once the level is riding.
    EXPECT_FLOAT_EQ(level->CurrentSpeedMultiplier(), 1);
    EXPECT_FLOAT_EQ(level->ReviveSpeedMultiplier(), 1);
    EXPECT_TRUE(Said("Init called on level controller"));
    EXPECT_EQ(music->current, &beach.levelAudio);
    EXPECT_TRUE(Called("music loop")) << "looped, without fade-in or cross-fade";
    EXPECT_FALSE(Called("mute"));
    EXPECT_FALSE(level->fsm->currentState) << "the machine starts at the end of the frame";
    Frames(1);
    EXPECT_TRUE(level->fsm->currentState);
}

TEST_F(LevelControllerTest, MusicSwitchedOffMutesAndASectionWithoutATuneStartsNone) {
    gameData->isMusicOn = false;
    auto& beach = Section();
    Run({&beach});
    StartRun();
    EXPECT_TRUE(Called("mute"));
    EXPECT_EQ(music->current, nullptr);
}

TEST_F(LevelControllerTest, ARidingFrameAdvancesCurveTimeSpeedTimeScaleAndDistance) {
    auto& beach = Section();
    beach.levelStartTime = 60;  // half-way along the curve
    Ride({&beach});
    Frames(1);

    // The order within a frame matters to these numbers: curve time moves first, then the speed is
    // read from it, then the distance grows by that new speed. Here time is 60.0167, lerp 0.50014,
    // speed 12.0011 and the distance 0.2000.
    const float dt = 1.0f / 60;
    const float time = 60 + dt;
    const float lerp = time / 120;
    const float speedNow = 8 + 8 * lerp;
    EXPECT_FLOAT_EQ(level->CurrentTime(), time);
    EXPECT_FLOAT_EQ(level->SpeedCurveLerp(), lerp);
    EXPECT_FLOAT_EQ(speed->value, speedNow);
    EXPECT_FLOAT_EQ(level->CurrentTotalDistance(), dt * speedNow);
    EXPECT_FLOAT_EQ(level->CurrentSpeedMultiplier(), speedNow / 8);
    EXPECT_FLOAT_EQ(collector->TotalDistance(), level->CurrentTotalDistance());

    // The new time scale counts from the next frame: its frame time is longer.
    Frames(1);
    // The second frame runs at scale 1.50014, so curve time grows by about 0.025 s and not by
    // 0.0167 s.
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1 + lerp);
    EXPECT_FLOAT_EQ(level->CurrentTime(), time + dt * (1 + lerp));
}

TEST_F(LevelControllerTest, TheRunSpeedsUpOverMinutesAndHoldsAtTheTop) {
    auto& beach = Section();
    // With scale 1 + t/120 the curve time t reaches 120 after 120 x ln 2, about 83 real seconds.
    // The 150 seconds therefore cover both the climb and a long stretch at the top, where speed
    // may stay equal but distance must still grow.
    Ride({&beach});
    // The time scale grows with the curve, so curve time runs ahead of real time.
    float lastSpeed = speed->value;
    float lastDistance = 0;
    for (int second = 1; second <= 150; ++second) {
        Seconds(1);
        EXPECT_GE(speed->value, lastSpeed) << "at " << second << " s";
        EXPECT_GT(level->CurrentTotalDistance(), lastDistance);
        lastSpeed = speed->value;
        lastDistance = level->CurrentTotalDistance();
    }
    EXPECT_FLOAT_EQ(level->SpeedCurveLerp(), 1);
    EXPECT_FLOAT_EQ(speed->value, 16);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 2);
    EXPECT_FLOAT_EQ(level->CurrentSpeedMultiplier(), 2);
}

// Each row is one fresh run. The time scale goes from 1 to the section's limit, capped at 10,
// along the curve and is then multiplied by the revive factor, but not below 1; the speed is
// multiplied too, but not below the start speed.
TEST_F(LevelControllerTest, TimeScaleAndSpeedFloorFollowTheReviveFactorAndTheSectionsLimit) {
    struct Row {
        float maxTimeScale, reviveFactor, lerp;
        float timeScale, speed;
    };
    const Row rows[] = {
        {2, 1, 1, 2, 16},         // the top of the curve
        {0.5f, 1, 1, 1, 16},      // a limit below 1 leaves the time scale at 1
        {20, 1, 1, 10, 16},       // at most 10
        {20, 1, 0.5f, 5.5f, 12},  // half-way to 10
        {2, 0.4f, 1, 1, 8},       // 0.4 x 2 < 1; 0.4 x 16 is below the start speed, which holds
        {4, 0.5f, 1, 2, 8},       // 0.5 x 4 = 2
    };
    gameData->reviveTimeToFullSpeed = 1e6f;  // the factor stays where the revive put it
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "max " << row.maxTimeScale << " revive " << row.reviveFactor << " lerp " << row.lerp);
        auto& section = Section();
        section.maxTimeScale = row.maxTimeScale;
        // A curve of 1000 s makes the few riding frames move lerp by only about 0.0001, so the
        // round numbers in the rows hold within the tolerance of 0.001.
        section.maxOutSpeedAfter = 1000;
        section.levelStartTime = row.lerp * 1000;
        gameData->reviveSpeedMultiplier = row.reviveFactor;
        // StartRun builds a level only when root is empty, so this gives the row a level of its
        // own.
        root = nullptr;
        Ride({&section});
        // After Initialize the factor is 1 already, so rows with factor 1 need no revive.
        if (row.reviveFactor != 1) events->InvokePlayerRevived();
        Frames(2);  // the second runs at the scale the first asked for
        EXPECT_NEAR(Engine::Time::Scale(), row.timeScale, 1e-3);
        EXPECT_NEAR(speed->value, row.speed, 1e-3);
        root->Destroy();
        Frames(1);
    }
}

// The ramp runs from the game data's factor to 1 over the given time: from 0.5 over 2 s, one
// second gives 0.5 + 0.5 x 1/2 = 0.75. The 2.5 s further down outlast the ramp, so the factor must
// be exactly 1 and not beyond.
TEST_F(LevelControllerTest, TheReviveFactorRampsUpAndADeathHoldsIt) {
    gameData->reviveSpeedMultiplier = 0.5f;
    gameData->reviveTimeToFullSpeed = 2;
    auto& beach = Section();
    beach.maxTimeScale = 1;  // time runs at real speed
    Ride({&beach});
    events->InvokePlayerRevived();
    EXPECT_NEAR(level->ReviveSpeedMultiplier(), 0.5f, 0.01f) << "the ramp takes its first step at once";
    Seconds(1);
    EXPECT_NEAR(level->ReviveSpeedMultiplier(), 0.75f, 0.01f);

    events->InvokePlayerDied({});
    const float held = level->ReviveSpeedMultiplier();
    Seconds(2);
    EXPECT_FLOAT_EQ(level->ReviveSpeedMultiplier(), held) << "a death stops the ramp where it is";

    events->InvokePlayerRevived();
    EXPECT_NEAR(level->ReviveSpeedMultiplier(), 0.5f, 0.01f) << "the next revive starts it again";
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(level->ReviveSpeedMultiplier(), 1);

    gameData->reviveTimeToFullSpeed = 0;
    events->InvokePlayerRevived();
    EXPECT_FLOAT_EQ(level->ReviveSpeedMultiplier(), 1) << "no ramp time: full speed at the first step";
}

// The index is a count, not a position: it says how many thresholds are at or below the curve
// speed. The second number of a range is the one compared, and an equal speed counts as reached.
TEST_F(LevelControllerTest, DifficultyCountsTheThresholdsTheCurveSpeedHasReached) {
    auto& beach = Section();
    Run({&beach});
    StartRun();
    EXPECT_EQ(level->GetCurrentDifficultyIndex(), 0) << "no thresholds";

    // The list is changed while the level runs; the index is worked out from the section at the
    // time of the call.
    beach.difficultyRanges = {{0, 8}, {0, 10}, {0, 12}, {0, 14}};
    EXPECT_EQ(level->GetCurrentDifficultyIndex(), 1) << "the start speed reaches the first";
    beach.difficultyRanges = {{0, 2}, {0, 4}, {0, 8}};
    EXPECT_EQ(level->GetCurrentDifficultyIndex(), 3) << "every threshold at or below the start speed";

    auto& later = Section();
    // The mission is not started in this run, so curve time stays at 60 and the speed is exactly 8
    // + 8 x 60/120 = 12, which reaches 8, 10 and 12 but not 14.
    later.levelStartTime = 60;  // speed 12
    later.difficultyRanges = {{0, 8}, {0, 10}, {0, 12}, {0, 14}};
    root->Destroy();
    Frames(1);
    root = nullptr;
    Run({&later});
    StartRun();
    EXPECT_EQ(level->GetCurrentDifficultyIndex(), 3);
}

// The index goes 0, 1 and back to 0. No frame runs between the calls, so the whole switch has to
// happen inside GoToNextGameplay, and distance and time can be compared for equality.
TEST_F(LevelControllerTest, NextSectionWrapsPlaysItsSoundsAndAnnouncesIt) {
    auto& beach = Section();
    auto& wreck = Section(Zone::Shipwreck);
    wreck.sfxTransitionAudio.audio = Engine::ClipRef("level-test/whoosh");
    Ride({&beach, &wreck});
    int announced = 0;
    struct Counter : Engine::Component {};
    auto& listener = services->AddComponent<Counter>();
    events->PlayerEnteredNewGameplay().Subscribe(&listener, 1, [&announced] { ++announced; });
    const float distance = level->CurrentTotalDistance();
    const float time = level->CurrentTime();

    level->GoToNextGameplay();
    EXPECT_EQ(level->CurrentGameplayIndex(), 1);
    EXPECT_EQ(level->Data(), &wreck);
    EXPECT_EQ(beach.playThroughCounter, 1) << "the section left is counted as passed";
    EXPECT_TRUE(Called("sfx one-shot"));
    // The wreck has no clip set, yet its music data is handed over: the switch does not make the
    // check that keeps Initialize from starting a section without a tune.
    EXPECT_EQ(music->current, &wreck.levelAudio);
    EXPECT_TRUE(Called("music loop cross"));
    EXPECT_EQ(announced, 1);
    EXPECT_FLOAT_EQ(level->CurrentTotalDistance(), distance) << "the run goes on";
    EXPECT_FLOAT_EQ(level->CurrentTime(), time);

    level->GoToNextGameplay();
    EXPECT_EQ(level->CurrentGameplayIndex(), 0) << "the last section wraps to the first";
    EXPECT_EQ(level->Data(), &beach);
}

// The tutorial is not one of the run's sections and has no index. Leaving it must not move the
// index on from 0, or the beach would be skipped.
TEST_F(LevelControllerTest, TheTutorialSectionIsFollowedByTheSectionAtTheCurrentIndex) {
    gameData->isOnWaveTutorialPlayed = false;
    auto& beach = Section();
    auto& wreck = Section(Zone::Shipwreck);
    Ride({&beach, &wreck});
    ASSERT_EQ(level->Data(), tutorial);
    level->GoToNextGameplay();
    EXPECT_EQ(level->CurrentGameplayIndex(), 0);
    EXPECT_EQ(level->Data(), &beach);
}

TEST_F(LevelControllerTest, TheFirstVolcanoOfTheGameUnlocksTheMaximumFastForwardOnce) {
    auto& beach = Section();
    auto& volcano = Section(Zone::Volcano);
    Ride({&beach, &volcano});
    level->GoToNextGameplay();
    EXPECT_TRUE(gameData->isFastForwardMaximumUnlocked);
    // The numbers are duration, opacity and font size as StubOverlay writes them, cut to whole
    // numbers.
    EXPECT_TRUE(Called("info EXTRA NITRO BOOST UNLOCKED 2 1 70"));

    // Clearing the list makes the last check see only the second visit; two switches lead over the
    // beach back to the volcano.
    calls.clear();
    level->GoToNextGameplay();
    level->GoToNextGameplay();
    EXPECT_EQ(level->Data(), &volcano);
    EXPECT_FALSE(Called("info EXTRA NITRO BOOST UNLOCKED 2 1 70"));
}

// With two sections, a press that counted twice would end on the beach again, so this also shows
// that one press makes one switch.
TEST_F(LevelControllerTest, KeyNSwitchesToTheNextSection) {
    auto& beach = Section();
    auto& wreck = Section(Zone::Shipwreck);
    Ride({&beach, &wreck});
    PressKey(Engine::Key::N);
    EXPECT_EQ(level->Data(), &wreck);
}

// Checked both while the level waits at the start and while it rides, since the run model would
// set its own scale there. The value has to be in place before the level is enabled, hence the
// separate BuildLevel.
TEST_F(LevelControllerTest, ADebugTimeScaleOverridesTheRunModelEveryFrame) {
    auto& beach = Section();
    beach.levelStartTime = 120;  // the run model would ask for 2
    Run({&beach});
    BuildLevel();
    level->debugTimeScale = 3;
    Start();
    root->SetActive(true);
    level->Initialize();
    Frames(4);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 3);
    events->InvokeLevelMissionStarted();
    Frames(2);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 3);
}

// Initialize is not called: enabling the root is enough to file the parts, and disabling it takes
// all six out again. HasService tells an entry filed as none from one that is not there.
TEST_F(LevelControllerTest, TheLevelFilesItsPartsWhileEnabled) {
    BuildLevel();
    Start();
    root->SetActive(true);
    auto* registry = ServiceLocator::Current();
    EXPECT_EQ(registry->Get<Level::ILevel>().Get(), level);
    EXPECT_EQ(registry->Get<UI::IMainUI>().Get(), mainUI);
    EXPECT_EQ(registry->Get<CameraControl::IMainCamera>().Get(), camera) << "found while inactive";
    EXPECT_EQ(registry->Get<Wave::IWave>().Get(), wave);
    EXPECT_EQ(registry->Get<Boat::IBoat>().Get(), boat);
    EXPECT_TRUE(registry->HasService<QEL::InputDevice::ITouch>()) << "filed, as none";

    root->SetActive(false);
    for (bool filed :
         {registry->HasService<Level::ILevel>(), registry->HasService<UI::IMainUI>(),
          registry->HasService<CameraControl::IMainCamera>(), registry->HasService<Wave::IWave>(),
          registry->HasService<Boat::IBoat>(), registry->HasService<QEL::InputDevice::ITouch>()})
        EXPECT_FALSE(filed);
}

// Creation is asynchronous, so frames have to pass before the rider can be read. The second call
// must find the first rider and keep it: one child in the container, and the same current player.
TEST_F(LevelControllerTest, TheSelectedRiderIsCreatedUnderThePlayersOrTheOneInTheSceneIsReused) {
    game->SetPlayer(Engine::Assets::Get().Data<Player::PlayerData>("level-test/rider"));
    auto& beach = Section();
    Run({&beach});
    StartRun();
    level->CreatePlayer({15, 4, 0}, true);
    EXPECT_FALSE(game->CurrentPlayer()) << "it arrives on a later frame";
    Frames(2);
    auto player = game->CurrentPlayer();
    ASSERT_TRUE(player);
    auto* body = dynamic_cast<Player::PlayerController*>(player.Get());
    ASSERT_TRUE(body);
    EXPECT_EQ(body->object().Parent(), level->PlayerContainer().Get());
    EXPECT_EQ(glm::vec2(body->object().Position()), glm::vec2(15, 4));

    level->CreatePlayer({0, 0, 0}, true);
    Frames(2);
    EXPECT_EQ(level->PlayerContainer()->ChildCount(), 1u) << "the rider in the scene is initialised again";
    EXPECT_EQ(game->CurrentPlayer().Get(), player.Get());
}

// The level is built but not enabled, so these calls work on its plain fields. The fight flag can
// be set directly with no boss current, unlike through the zone event.
TEST_F(LevelControllerTest, BossBookkeepingAndTheAlternatingSign) {
    BuildLevel();
    EXPECT_EQ(level->GetSpriteOrderModificator(), -1);
    EXPECT_EQ(level->GetSpriteOrderModificator(), 1);
    EXPECT_EQ(level->GetSpriteOrderModificator(), -1);

    level->ActivateBossFight(true);
    EXPECT_TRUE(level->IsBossFight());
    level->RemoveBoss();
    EXPECT_FALSE(level->CurrentBoss());
    level->ActivateBossFight(false);
    EXPECT_FALSE(level->IsBossFight());
}

}  // namespace
}  // namespace Kiro::LevelTest

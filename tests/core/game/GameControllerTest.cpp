// The game controller: the lower resolution on small graphics memory, the delayed start of the game's
// state machine, play time, the modifier query and the current rider; the debug flags; the run
// sections' counters and fish weights; the shipped content.

#include "core/fsm/FSM_StateManager.h"
#include "core/game/CoreFixture.h"
#include "engine/assets/Assets.h"
#include "engine/device/Screen.h"
#include "rider/player/IPlayer.h"

namespace Kiro::CoreTest {
namespace {

using Game::GameController;
using Meta::GameModifierType;

// Lasts for the whole process, so the test that reads it sets it to false first.
bool initEntered = false;

class State_CoreTest_Init : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override { initEntered = true; }
    void OnDeactivate() override {}
};
REGISTER_COMPONENT(State_CoreTest_Init, "Kiro.CoreTest.State_CoreTest_Init");

// Being a Component ties its life to an object, which lets the test destroy the rider while the
// controller still refers to it.
class TestRider : public Engine::Component, public Player::IPlayer {};
REGISTER_COMPONENT(TestRider, "Kiro.CoreTest.TestRider");

class GameControllerTest : public CoreFixture {};

TEST(GameControllerResolution, SmallGraphicsMemoryHalvesTheWidthWithinLimitsAtTheScreensAspect) {
    struct Case {
        int memory, width, height;
        glm::ivec2 expected;
    };
    // The limit is exclusive: 3999 MB is reduced, 4000 MB gives {0, 0}, meaning no reduction. The
    // width is halved and held between 1200 and 2000, then the height follows from the aspect.
    // 2340 halves to 1170, is raised to 1200, and 1200 x 1080 / 2340 gives 553. 5000 halves to
    // 2500, is cut to 2000, and the height becomes 1000. 1600 halves to 800, is raised to 1200,
    // and the height becomes 675.
    for (Case c : {Case{3999, 2400, 1080, {1200, 540}}, Case{4000, 2400, 1080, {0, 0}},
                   Case{3999, 2340, 1080, {1200, 553}},  // 553.85 truncated
                   Case{3999, 5000, 2500, {2000, 1000}}, Case{3999, 1600, 900, {1200, 675}}})
        EXPECT_EQ(GameController::ReducedResolution(c.memory, c.width, c.height), c.expected)
            << c.memory << " MB, " << c.width << " x " << c.height;
}

TEST_F(GameControllerTest, TheScreenIsAskedForTheLowerResolutionAtCreation) {
    // Size and memory have to be in place before Start(), as the request is made while the
    // controller wakes.
    Engine::Screen::SetSize(2400, 1080);
    Engine::Screen::SetReportedGraphicsMemoryMB(2048);
    Start();
    EXPECT_EQ(Engine::Screen::RequestedResolution(), glm::ivec2(1200, 540));
    EXPECT_TRUE(Said("newHeight is 540"));
    EXPECT_TRUE(Said("graphicsMultiThreded is "));
    // The screen's values are static and would leak into later tests. The checks above are
    // EXPECTs, which do not end the test, so these lines run even when one fails.
    Engine::Screen::Reset();
    Engine::Screen::SetReportedGraphicsMemoryMB(0);
}

TEST_F(GameControllerTest, TheGameMachineStartsOnlyAfterTheFirstFrameHasEnded) {
    initEntered = false;
    auto host = Engine::Object::Create("GameFsm", services);
    // The machine's own object is off, so Start() on the parent does not wake it. That it has run
    // after one frame shows that the controller switched it on.
    host->SetActive(false);
    auto& fsm = host->AddComponent<ZUB_Core::FSM::FSM_StateManager>();
    fsm.initialState = &Engine::Object::Create("Init", host)->AddComponent<State_CoreTest_Init>();
    Start();
    EXPECT_FALSE(initEntered);
    EXPECT_FALSE(game->Fsm());
    Frames(1);
    EXPECT_TRUE(initEntered);
    EXPECT_EQ(game->Fsm().Get(), &fsm);
}

TEST_F(GameControllerTest, PlayTimeCountsRealTimeAndTheSavedValueReplacesIt) {
    Start();
    Seconds(2);
    EXPECT_NEAR(gameData->totalPlaytime, 2.0f, 0.05f);
    Game::GameSaveData saved;
    saved.totalPlaytime = 500;
    // The loaded value is not added to the two seconds already counted: the result is 500, not
    // 502.
    gameData->Load(saved);
    EXPECT_FLOAT_EQ(gameData->totalPlaytime, 500);
}

TEST_F(GameControllerTest, OnlyTheFirstPendingModifierCounts) {
    EXPECT_FALSE(game->HasGameModifierType(GameModifierType::GameModifierExtraCoins));
    // Extra coins is pending too, but in second place, and the query looks no further than the
    // front of the list. It works without Start(), on a controller that has not woken.
    meta->allSavedGameModifiers = {{GameModifierType::GameModifierExtraXP},
                                   {GameModifierType::GameModifierExtraCoins}};
    EXPECT_FALSE(game->HasGameModifierType(GameModifierType::GameModifierExtraCoins));
    EXPECT_TRUE(game->HasGameModifierType(GameModifierType::GameModifierExtraXP));
}

TEST_F(GameControllerTest, TheCurrentRiderReadsAsNoneOnceItIsDestroyed) {
    Start();
    EXPECT_FALSE(game->CurrentPlayer());
    auto riderObject = Engine::Object::Create("Rider");
    auto& rider = riderObject->AddComponent<TestRider>();
    game->SetCurrentPlayer(Engine::Ref<Player::IPlayer>(&rider));
    EXPECT_EQ(game->CurrentPlayer().Get(), &rider);
    riderObject->Destroy();
    // A frame passes between Destroy() and the check, so the test says nothing about what is read
    // in between.
    Frames(1);
    EXPECT_FALSE(game->CurrentPlayer());
}

TEST_F(GameControllerTest, DebugModeShipsOffAndTheButtonsFollowTheMenusSwitch) {
    Start();
    EXPECT_FALSE(debug->IsDebugMode());
    EXPECT_FALSE(debug->IsShowingDebugButtons());
    events->InvokeShowDebugButtons(true);
    EXPECT_TRUE(debug->IsShowingDebugButtons());
    // Switching the component off stops the listening but does not clear the flag, so it keeps the
    // last value it heard, true.
    debug->SetEnabled(false);
    events->InvokeShowDebugButtons(false);
    EXPECT_TRUE(debug->IsShowingDebugButtons());  // not listening while disabled
}

TEST(GameDataTest, ResetTurnsTheSoundOnAndEverythingElseBackToZero) {
    Game::GameData data;
    data.isOnWaveTutorialPlayed = true;
    data.numberOfRounds = 7;
    data.totalPlaytime = 3;
    data.ResetToDefault();
    EXPECT_TRUE(data.isSfxOn);
    EXPECT_TRUE(data.isMusicOn);
    EXPECT_FALSE(data.isOnWaveTutorialPlayed);
    EXPECT_EQ(data.numberOfRounds, 0);
    EXPECT_EQ(data.totalPlaytime, 0);
}

TEST(GameplayDataTest, PassingASectionCountsAndWrapsItsNameIndex) {
    Gameplay::GameplayData section;
    section.allLevelNames = {"a", "b", "c"};
    // The last of three names: the next index would be 3, which wraps to 0.
    section.currentNameIndex = 2;
    section.SetGameplayPassed();
    EXPECT_EQ(section.currentNameIndex, 0);
    EXPECT_EQ(section.playThroughCounter, 1);
    // Without names there is nothing to wrap around, and a remainder by a count of 0 would be
    // undefined, so this case has to leave the index at 0.
    Gameplay::GameplayData unnamed;
    unnamed.SetGameplayPassed();
    EXPECT_EQ(unnamed.currentNameIndex, 0);
}

TEST(GameplayDataTest, ASavedNameIndexPastTheNamesLoadsAsZero) {
    Gameplay::GameplayData section;
    section.allLevelNames = {"a", "b"};
    // The values are the start index, the play count and the name index. With two names, 2 is the
    // first index out of range; it becomes 0 while the other two values are kept. The names must
    // be set before Load(), since the index is checked against their number.
    section.Load({5, 3, 2});
    EXPECT_EQ(section.basicSegmentStartIndex, 5);
    EXPECT_EQ(section.playThroughCounter, 3);
    EXPECT_EQ(section.currentNameIndex, 0);
    section.Load({0, 0, -1});
    EXPECT_EQ(section.currentNameIndex, 0);
    section.Load({0, 0, 1});
    EXPECT_EQ(section.currentNameIndex, 1);
}

TEST(GameplayDataTest, FishWeightIsTheCurveClampedToHundredPercent) {
    Gameplay::FishUnlockData fish;
    // The curve is read at distance / length and gives -1 + 3t, which is held between 0 and 1 and
    // turned into percent. At 1000 of 3000 it is just 0, at 1500 it is 0.5 and so 50, and at 3000
    // the 2 is cut to 100.
    fish.fishLockCurve = Engine::Curve::Linear(0, -1, 1, 2);  // -1 at the start, 2 at the end
    EXPECT_FLOAT_EQ(fish.GetProbablity(0, 3000), 0);
    EXPECT_FLOAT_EQ(fish.GetProbablity(3000, 3000), 100);
    EXPECT_NEAR(fish.GetProbablity(1000, 3000), 0, 1e-4);
    EXPECT_NEAR(fish.GetProbablity(1500, 3000), 50, 1e-3);
    EXPECT_FLOAT_EQ(fish.GetProbablity(1500, 0), 0);  // no length, no weight
    // The colour follows the weight: full green at 100 percent, full red at 0.
    fish.UpdateFishData(3000, 3000);
    EXPECT_EQ(fish.probabilityColor.g, 1);
    fish.UpdateFishData(0, 3000);
    EXPECT_EQ(fish.probabilityColor.r, 1);
}

// Runs on the shipped assets instead of the test ones. The fixture's own gameData and meta are
// still made in code, so the test loads its data by name and does not use those pointers.
class GameContentTest : public CoreFixture {
protected:
    GameContentTest() : CoreFixture(KIRO_ASSET_DIR) {}
};

TEST_F(GameContentTest, TheGameDataAndEverySectionLoad) {
    auto& data = Engine::Assets::Get().Data<Game::GameData>("game/game");
    EXPECT_EQ(data.frameRate, 60);
    EXPECT_TRUE(data.isMusicOn);
    auto& content = Engine::Assets::Get().Data<Meta::MetaData>("meta/meta");
    // An ASSERT, because the next line reads index 2 and would go out of range on a shorter list.
    ASSERT_EQ(content.allEndlessGameplays.size(), 3u);
    EXPECT_EQ(content.allEndlessGameplays[2]->zoneType, Gameplay::GameplayZoneType::Volcano);
    auto& tutorial = Engine::Assets::Get().Data<Gameplay::GameplayData>("game/gameplays/tutorial");
    EXPECT_EQ(tutorial.zoneType, Gameplay::GameplayZoneType::Tutorial);
    for (auto& section : content.allEndlessGameplays) EXPECT_FALSE(section->allLevelNames.empty());
}

}  // namespace
}  // namespace Kiro::CoreTest

// The run's screen states over the real hub: from the start of a run to riding, the tutorial and the
// fast-forward boost on the way, and the pause, which answers only while riding.

#include "RunScreensFixture.h"

namespace Kiro::ScreensTest {
namespace {

TEST_F(RunScreensTest, AFirstRunGoesThroughTheTutorialToRiding) {
    gameData->isOnWaveTutorialPlayed = false;
    StartRun();
    EXPECT_TRUE(In<State_UI_Tutorial>());
    EXPECT_EQ(missionStarts, 1);
    hub->pauseButton->onClick.Invoke();  // the pause answers only while riding
    EXPECT_TRUE(In<State_UI_Tutorial>());
    events->InvokeWaveTutorialFinished();
    EXPECT_TRUE(In<State_UI_KiroingMain>());
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(hub->mainScreenCanvas->alpha, 1);  // the heads-up display has faded in
}

TEST_F(RunScreensTest, PausingFreezesTheRunAndResumingRidesOn) {
    gameData->isOnWaveTutorialPlayed = true;
    StartRide();
    ASSERT_TRUE(In<State_UI_KiroingMain>());
    hub->pauseButton->onClick.Invoke();
    EXPECT_TRUE(In<State_UI_Paused>());
    EXPECT_TRUE(hub->pausePanelCtrl->object().ActiveSelf());
    EXPECT_EQ(pauses, 1);
    hub->pauseButton->onClick.Invoke();  // the pause button is not heard while paused
    hub->pauseCloseButton->onClick.Invoke();
    EXPECT_TRUE(In<State_UI_KiroingMain>());
    EXPECT_FALSE(hub->pausePanelCtrl->object().ActiveSelf());
    EXPECT_EQ(unpauses, 1);
    // Going to the background pauses too; home asks first, then leaves the run with an empty tally.
    collector->AddCoinScore(30);
    Engine::Scene::Current().SendApplicationPause(true);
    EXPECT_TRUE(In<State_UI_Paused>());
    auto& pause = *hub->pausePanelCtrl;
    pause.metaBtn->onClick.Invoke();
    EXPECT_TRUE(pause.confirmScreenObj->ActiveSelf());
    pause.resumeBtn->onClick.Invoke();
    EXPECT_FALSE(pause.confirmScreenObj->ActiveSelf());
    EXPECT_EQ(homes, 0);
    pause.metaBtn->onClick.Invoke();
    pause.quitBtn->onClick.Invoke();
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(collector->CollectedCoinScore(), 0);
    EXPECT_FALSE(pause.object().ActiveSelf());
}

TEST_F(RunScreensTest, AFastForwardBoughtAtTheStartRidesTheBoostThenRides) {
    gameData->isOnWaveTutorialPlayed = true;
    collector->SetIsFastForwardBoosterSelected(true);
    StartRide();
    EXPECT_TRUE(In<State_UI_FastForward>());
    EXPECT_EQ(missionStarts, 0);
    EXPECT_TRUE(hub->fastForwardPanel->ActiveSelf());
    events->InvokeFastForwardExited();
    EXPECT_TRUE(In<State_UI_KiroingMain>());
    EXPECT_FALSE(hub->fastForwardPanel->ActiveSelf());
}

TEST_F(RunScreensTest, DebugModeSkipsTheOfferAndHomeLeavesTheRun) {
    debug->SetDebugMode(true);
    StartRun();
    EXPECT_TRUE(In<State_UI_KiroingMain>());
    EXPECT_EQ(missionStarts, 0);
    hub->InvokeHomeButtonClicked();
    EXPECT_EQ(homes, 1);
}

TEST_F(RunScreensTest, TheFiguresTheRunsAnalyticsSend) {
    Ladder({10, 20});
    EXPECT_EQ(hub->GetLetterCount("KIRO"), -1);  // no title word in the game yet
    EXPECT_EQ(hub->GetDistanceRecord(), 0);
    collector->AddCollectedIngredient(15);
    EXPECT_EQ(hub->GetBentoScore(), 5);
    EXPECT_FLOAT_EQ(hub->GetBentoFill(), 0.25f);
    gameData->highScoreDistance = 100;
    collector->SetTotalDistance(100);
    EXPECT_EQ(hub->GetDistanceRecord(), 0);  // equal is no record
    collector->SetTotalDistance(101);
    EXPECT_EQ(hub->GetDistanceRecord(), 1);
}

TEST_F(RunScreensTest, TheRidersTimedBoostersGetToastsFromTheStateEnteredAfterItArrived) {
    gameData->isOnWaveTutorialPlayed = true;
    for (auto type : {Meta::BoosterType::Shield, Meta::BoosterType::CoinMagnet}) {
        auto& booster = Make<Meta::BoosterData>();
        booster.type = type;
        booster.timeLeft = booster.totalActiveTime;
        meta->allBoosters.push_back(booster);
    }
    auto riderObj = Engine::Object::Create("Rider");
    auto& boosters = riderObj->AddComponent<Player::PlayerBoosterController>();
    StartRide();
    ASSERT_TRUE(In<State_UI_KiroingMain>());
    auto& rider = riderObj->AddComponent<Rider>();
    game->SetCurrentPlayer(rider);
    boosters.BoosterCreated.Invoke(Meta::BoosterType::CoinMagnet);  // entered before the rider: unheard
    Frames(2);
    auto& toasts = *hub->boosterToastScreenCtrl;
    EXPECT_TRUE(toasts.AllToastCtrl().empty());

    hub->pauseButton->onClick.Invoke();
    hub->pauseCloseButton->onClick.Invoke();  // riding again, with the rider there
    boosters.BoosterCreated.Invoke(Meta::BoosterType::Shield);
    boosters.BoosterCreated.Invoke(Meta::BoosterType::CoinMagnet);
    Frames(2);
    ASSERT_EQ(toasts.AllToastCtrl().size(), 1u);
    EXPECT_EQ(toasts.AllToastCtrl()[0]->Type(), Meta::BoosterType::CoinMagnet);
    boosters.BoosterRemoved.Invoke(Meta::BoosterType::CoinMagnet);
    EXPECT_TRUE(toasts.AllToastCtrl().empty());
}

}  // namespace
}  // namespace Kiro::ScreensTest

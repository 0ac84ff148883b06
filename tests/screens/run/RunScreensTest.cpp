// The run's screen states over the real hub: from the start of a run to riding, the tutorial and the
// fast-forward boost on the way, and the pause, which answers only while riding.

#include <memory>

#include "../../core/game/CoreFixture.h"
#include "core/fsm/FSM_StateManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "meta/economy/BoosterData.h"
#include "rider/boosters/PlayerBoosterController.h"
#include "rider/player/IPlayer.h"
#include "screens/run/BoosterScreenController.h"
#include "screens/run/BoosterToasts.h"
#include "screens/run/LevelLoadingScreenController.h"
#include "screens/run/MainUIController.h"
#include "screens/run/PauseScreenController.h"
#include "screens/run/State_UI_FastForward.h"
#include "screens/run/State_UI_GoToMeta.h"
#include "screens/run/State_UI_Init.h"
#include "screens/run/State_UI_KiroingMain.h"
#include "screens/run/State_UI_Loading.h"
#include "screens/run/State_UI_Paused.h"
#include "screens/run/State_UI_SelectFastForwardBooster.h"
#include "screens/run/State_UI_Tutorial.h"

namespace Kiro::ScreensTest {
namespace {

using namespace Kiro::UI;

class RunScreensTest : public CoreTest::CoreFixture {
protected:
    RunScreensTest() : CoreFixture(KIRO_TEST_DIR "/screens/assets") {
        Start();
        auto root = Engine::Object::Create("Run Screens");
        hub = &root->AddComponent<MainUIController>();
        hub->mainScreenCanvas = Engine::Object::Create("Main", root)->AddComponent<Engine::CanvasGroup>();
        hub->startScreenCanvas = Engine::Object::Create("Start", root)->AddComponent<Engine::CanvasGroup>();
        hub->pauseButton = Engine::Object::Create("Pause", root)->AddComponent<Engine::Button>();
        hub->pauseCloseButton = Engine::Object::Create("Resume", root)->AddComponent<Engine::Button>();
        auto pause = Engine::Object::Create("Pause Panel", root);
        pause->SetActive(false);
        hub->pausePanelCtrl = pause->AddComponent<PauseScreenController>();
        hub->pausePanelCtrl->metaBtn = Engine::Object::Create("Home", pause)->AddComponent<Engine::Button>();
        hub->pausePanelCtrl->resumeBtn = Engine::Object::Create("No", pause)->AddComponent<Engine::Button>();
        hub->pausePanelCtrl->quitBtn = Engine::Object::Create("Yes", pause)->AddComponent<Engine::Button>();
        hub->pausePanelCtrl->confirmScreenObj = Engine::Object::Create("Sure", pause);
        hub->boosterScreenCtrl = Engine::Object::Create("Offer", hub->startScreenCanvas->object())
                                     ->AddComponent<BoosterScreenController>();
        auto toasts = Engine::Object::Create("Toasts", root);
        hub->boosterToastScreenCtrl = toasts->AddComponent<BoosterToastScreenController>();
        hub->boosterToastScreenCtrl->toastPrefab = Engine::TemplateRef("screens-test/toast");
        hub->boosterToastScreenCtrl->toastContainer = toasts;
        hub->fastForwardPanel = Engine::Object::Create("Fast Forward", root);
        hub->fastForwardPanel->SetActive(false);
        hub->levelLoadingScreenCtrl =
            Engine::Object::Create("Loading", root)->AddComponent<LevelLoadingScreenController>();
        auto host = Engine::Object::Create("States", root);
        host->SetActive(false);
        hub->fsm = host->AddComponent<ZUB_Core::FSM::FSM_StateManager>();
        auto state = [&]<class T>() -> T& {
            auto o = Engine::Object::Create("State", host);
            o->SetActive(false);
            return o->template AddComponent<T>();
        };
        hub->fsm->initialState = state.template operator()<State_UI_Loading>();
        state.template operator()<State_UI_Init>();
        state.template operator()<State_UI_SelectFastForwardBooster>();
        state.template operator()<State_UI_FastForward>();
        state.template operator()<State_UI_Tutorial>();
        state.template operator()<State_UI_KiroingMain>();
        state.template operator()<State_UI_Paused>();
        state.template operator()<State_UI_GoToMeta>();
        // The counts outlive the fixture: the screens' last exit runs as the scene goes down.
        events->LevelMissionStarted().Subscribe(root.Get(), 1, [c = counts] { ++c->missionStarts; });
        events->LevelPaused().Subscribe(root.Get(), 2, [c = counts] { ++c->pauses; });
        events->LevelUnpaused().Subscribe(root.Get(), 3, [c = counts] { ++c->unpauses; });
        events->GoToMetaPressed().Subscribe(root.Get(), 4, [c = counts] { ++c->homes; });
    }
    template <class T>
    bool In() const {
        return dynamic_cast<T*>(hub->fsm->currentState.Get()) != nullptr;
    }
    void StartRun() {
        hub->Initialize({});
        hub->fsm->ChangeState<State_UI_Init>();
        Frames();
    }
    /// Past the booster offer, which a player who has ridden the wave's tutorial meets.
    void StartRide() {
        StartRun();
        hub->boosterScreenCtrl->BoosterContinuePressed.Invoke();
    }

    MainUIController* hub = nullptr;
    struct Counts {
        int missionStarts = 0, pauses = 0, unpauses = 0, homes = 0;
    };
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
    int& missionStarts = counts->missionStarts;
    int& pauses = counts->pauses;
    int& unpauses = counts->unpauses;
    int& homes = counts->homes;
};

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

class Rider : public Engine::Component, public Player::IPlayer {
public:
    Engine::Ref<Player::PlayerBoosterController> BoosterController() override {
        return {GetComponent<Player::PlayerBoosterController>()};
    }
};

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

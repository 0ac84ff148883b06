// The result screen at a run's end: its reveal watched or skipped gives the same rewards, once each; the
// record, the XP, the extra-coins bonus and the letter chest; continue only once the rewards are counted;
// and the result state that takes the run home.

#include <memory>

#include "../../core/game/CoreFixture.h"
#include "StandInWords.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestData.h"
#include "meta/chests/RewardController.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/GameModifierData.h"
#include "screens/run/KiroResultRewardContainer.h"
#include "screens/run/KiroResultScreenController.h"
#include "screens/run/LevelLoadingScreenController.h"
#include "screens/run/MainUIController.h"
#include "screens/run/State_UI_KiroingMain.h"
#include "screens/run/State_UI_Result.h"

namespace Kiro::ScreensTest {
namespace {

using namespace Kiro::UI;

// Drives the result screen's sequence by simulated time and compares what it leaves in the
// collector and the game data with what its labels show. The fixture builds the screen by hand on
// an inactive object. A test sets the run first, then calls Show, and reads from Step how far the
// reveal has come, 13 being its end. Several tests repeat one run with different skip points,
// since each path must give the same rewards. A derived fixture adds the hub and a state machine,
// and follows the result state until it sends the run home.
class ResultScreenTest : public CoreTest::CoreFixture {
protected:
    ResultScreenTest() : CoreFixture(KIRO_TEST_DIR "/screens/assets") {
        words = &services->AddComponent<StandInWords>();
        // Registered ahead of Start, so the service is already there for anything Start brings up.
        ZUB::Common::ServiceLocator::ServiceLocator::Current()->Register<Word::IWordsCollector>(words);
        Start();
        root = Engine::Object::Create("Run Screens");
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>();
        auto o = Element("Result", root);
        o->SetActive(false);
        o->AddComponent<Engine::CanvasGroup>();
        screen = &o->AddComponent<KiroResultScreenController>();
        auto& s = *screen;
        s.mainScreenCanvas = o->GetComponent<Engine::CanvasGroup>();
        s.lowerButtonsContainer = Element("Buttons", o);
        // Each pair holds a field's address and the name of its object, and the loop gives each
        // field a child object of its own. The first pair is spelled out because it fixes the
        // list's element type; the braces after it convert to that type.
        for (auto [field, name] : {std::pair{&s.lowerBgCanvas, "Sandbar"},
                                   {&s.distanceCanvas, "Distance"},
                                   {&s.xpCanvas, "XP"},
                                   {&s.coinsCanvas, "Coins"},
                                   {&s.lettersCanvas, "Letters"},
                                   {&s.rewardCanvas, "Rewards"},
                                   {&s.chestFadeOutCanvas, "Veil"},
                                   {&s.extraCoinsCanvas, "Extra"},
                                   {&s.ingredientsScoreCanvas, "Fish"}})
            *field = Element(name, o)->AddComponent<Engine::CanvasGroup>();
        for (auto [field, name] : {std::pair{&s.distanceText, "Distance Text"},
                                   {&s.coinRewardText, "Coin Text"},
                                   {&s.xpRewardText, "XP Text"},
                                   {&s.extraCoinsText, "Extra Text"},
                                   {&s.ingredientsScoreText, "Fish Text"}})
            *field = Element(name, o)->AddComponent<Engine::Text>();
        s.continueBtn = Element("Continue", s.lowerButtonsContainer)->AddComponent<Engine::Button>();
        s.skipBtn = Element("Skip", o)->AddComponent<Engine::Button>();
        s.highScoreObj = Element("Record", o);
        s.highScoreEffectObj = Element("Record Glow", o);
        auto rewards = Element("Reward Row", o);
        s.rewardGridLayout = rewards->AddComponent<Engine::GridLayoutGroup>();
        // 18 is the spacing at rest. The letter chest test expects the row to be back at it when
        // the reveal has ended.
        s.rewardGridLayout->SetSpacing({18, 0});
        s.rewardContainerCtrl = rewards->AddComponent<KiroResultRewardContainer>();
        s.rewardContainerCtrl->rewardPrefab = Engine::TemplateRef("screens-test/reward-tile");
        s.rewardContainerCtrl->rewardContainer = rewards;
        s.letterGridLayout = Element("Letter Row", o)->AddComponent<Engine::GridLayoutGroup>();
        // The counter is shared and captured by copy, so the callback never points into the
        // fixture and stays valid even if the subscription outlives it.
        screen->ContinueButtonPressed.Subscribe(root.Get(), 1, [c = continues] { ++*c; });
        gameData->highScoreDistance = 500;
    }
    Engine::Ref<Engine::Object> Element(const std::string& name, Engine::Ref<Engine::Object> parent) {
        auto o = Engine::Object::Create(name, parent);
        o->AddComponent<Engine::RectTransform>();
        return o;
    }
    /// A run that went this far with these coins.
    void Run(float distance, int coins) {
        // The distance is set but the coins are added, so a test with several runs calls the
        // collector's Initialize before each to begin at zero.
        collector->SetTotalDistance(distance);
        collector->AddCoinScore(coins);
    }
    void ExtraCoins() {
        Modifier(Meta::GameModifierType::GameModifierExtraCoins).extraCoinsPercentage = 20;
        meta->allSavedGameModifiers.push_back({Meta::GameModifierType::GameModifierExtraCoins});
    }
    /// Skips once the sequence is in that step.
    void SkipAt(int step) {
        // Goes on frame by frame and gives up after 600, so a sequence that never reaches the step
        // ends in a failed check and not in a hang. The skip is pressed in either case, and at
        // once when the step is already reached.
        for (int guard = 0; screen->Step() < step && guard < 600; ++guard) Frames();
        screen->skipBtn->onClick.Invoke();
    }
    void Continue() { screen->continueBtn->onClick.Invoke(); }

    StandInWords* words = nullptr;
    Engine::Ref<Engine::Object> root;
    KiroResultScreenController* screen = nullptr;
    std::shared_ptr<int> continues = std::make_shared<int>(0);
};

TEST_F(ResultScreenTest, WatchedToTheEndItShowsTheRunAndLetsThePlayerLeave) {
    // 500.4 lies above the stored 500 by less than a metre: the label still reads 500M, yet the
    // run is a record.
    Run(500.4f, 37);
    collector->AddCollectedIngredient(12);
    screen->Show();
    // No frame has passed since Show, so this is the state the reveal starts from: fully
    // transparent.
    EXPECT_FLOAT_EQ(screen->mainScreenCanvas->alpha, 0);
    Continue();  // too early: the rewards are still being counted
    Seconds(1);
    EXPECT_EQ(*continues, 0);
    Seconds(6);
    EXPECT_EQ(screen->Step(), 13);
    EXPECT_EQ(screen->distanceText->GetText(), "500M");
    EXPECT_EQ(screen->ingredientsScoreText->GetText(), "12");
    // A tenth of the distance in whole points: 500.4 metres give 50, as 300 metres give 30 in the
    // XP test below.
    EXPECT_EQ(screen->xpRewardText->GetText(), "50");
    EXPECT_EQ(screen->coinRewardText->GetText(), "37");
    EXPECT_EQ(collector->CollectedXP(), 50);
    // The count on the screen is for show only; the collector must still hold the 37 coins it
    // began with.
    EXPECT_EQ(collector->CollectedCoinScore(), 37);
    EXPECT_FLOAT_EQ(gameData->highScoreDistance, 500.4f);  // the real distance, as counted
    EXPECT_TRUE(screen->highScoreObj->ActiveSelf());
    // The glow only accompanies the reveal and is gone at its end, while the record mark stays.
    EXPECT_FALSE(screen->highScoreEffectObj->ActiveSelf());
    EXPECT_FALSE(screen->skipBtn->object().ActiveSelf());
    EXPECT_TRUE(collector->CollectedRewards().empty());  // the word is not complete: no letter chest
    Continue();
    Continue();
    EXPECT_EQ(*continues, 1);  // without a chest at once, and once
}

// The count compares the real distance with the record, the skip the whole distance.
TEST_F(ResultScreenTest, ARecordIsADistanceStrictlyAboveTheStoredOne) {
    struct Case {
        float distance;
        bool skip;
        float record;
    };
    // Watched, 500.4 beats 500 by its fraction and is stored as it is. Skipped, it counts as 500,
    // which does not beat 500. Skipped, 501.7 is stored as 501. A distance of exactly 500 equals
    // the record and is none.
    for (auto [distance, skip, record] : {Case{500.4f, false, 500.4f}, Case{500.4f, true, 500},
                                          Case{501.7f, true, 501}, Case{500, false, 500}}) {
        SCOPED_TRACE(testing::Message() << distance << (skip ? " skipped" : " watched"));
        // Set anew for each case, since a case with a record has overwritten it.
        gameData->highScoreDistance = 500;
        collector->SetTotalDistance(distance);
        screen->Show();
        if (skip) SkipAt(3);
        Seconds(7);
        EXPECT_FLOAT_EQ(gameData->highScoreDistance, record);
        // The case's record is the value expected in storage, so it is above 500 exactly when a
        // record was made.
        EXPECT_EQ(screen->highScoreObj->ActiveSelf(), record > 500);
        // Hidden again so that the next case's Show starts from a closed screen.
        screen->object().SetActive(false);
    }
}

TEST_F(ResultScreenTest, TheRunsXPIsAddedOnceWhereverTheSkipComes) {
    // The same 300 metres are skipped at three different steps. If both the sequence and the skip
    // added the XP, the collector would end at 60 and not at 30.
    for (int step : {1, 3, 5}) {
        SCOPED_TRACE(step);
        collector->Initialize();
        Run(300, 0);
        screen->Show();
        SkipAt(step);
        // No frame runs between the press and these checks: the skip writes the final number and
        // allows continuing within the click itself.
        EXPECT_EQ(screen->xpRewardText->GetText(), "30");
        EXPECT_TRUE(screen->CanContinue());
        // Leaves any step still pending the time to add the XP a second time, which the next check
        // would show.
        Seconds(7);
        EXPECT_EQ(collector->CollectedXP(), 30);
        screen->object().SetActive(false);
    }
}

// 37 coins and 20 % count from 37 to 44 and add 7, once, whether or not a skip cuts in.
TEST_F(ResultScreenTest, TheExtraCoinsModifierAddsItsShareOnce) {
    ExtraCoins();
    // -1 means watching to the end; 2 and 6 are the steps at which the skip is pressed.
    for (int skipAt : {-1, 2, 6}) {
        SCOPED_TRACE(skipAt);
        collector->Initialize();
        Run(100, 37);
        screen->Show();
        if (skipAt >= 0) SkipAt(skipAt);
        Seconds(8);
        // 20 % of 37 is 7.4, of which 7 whole coins are given. A share added twice would end above
        // 44.
        EXPECT_EQ(collector->CollectedCoinScore(), 44);
        EXPECT_EQ(screen->coinRewardText->GetText(), "44");
        EXPECT_EQ(screen->extraCoinsText->GetText(), "+20%");
        screen->object().SetActive(false);
    }
    // Without coins there is no bonus step and no label.
    collector->Initialize();
    // The label still holds "+20%" from the rounds above; once it is cleared, any text found at
    // the end must come from this run.
    screen->extraCoinsText->SetText("");
    Run(100, 0);
    screen->Show();
    Seconds(8);
    EXPECT_EQ(collector->CollectedCoinScore(), 0);
    EXPECT_EQ(screen->extraCoinsText->GetText(), "");
}

TEST_F(ResultScreenTest, ACompleteWordTurnsIntoTheLetterChestsRewardsOnce) {
    auto& letterChest = Make<Meta::ChestData>();
    std::vector<Meta::CurrencyData*> items;
    for (int amount : {5, 25, 1}) {
        auto& coin = Make<Meta::CurrencyData>();
        letterChest.specificRewards.push_back({coin, amount});
        // Keeps the addresses in the chest's order, so the tiles can be compared by identity and
        // not just by number.
        items.push_back(&coin);
    }
    meta->letterChest = letterChest;
    words->letters = {'K', 'I', 'R', 'O'};
    Run(50, 0);
    screen->Show();
    // Stops on the frame in which step 10 is first seen, or after 900 frames. Waiting any longer
    // would let the second tile in and spoil the count of one below.
    for (int guard = 0; screen->Step() < 10 && guard < 900; ++guard) Frames();
    auto& row = *screen->rewardContainerCtrl->rewardContainer;
    EXPECT_EQ(row.Children().size(), 1u);  // the first tile at once, the others a tenth of a second apart
    // With a tenth of a second between tiles the third is due after 0.2 seconds, so 0.25 covers it
    // with a little to spare.
    Seconds(0.25f);
    ASSERT_EQ(row.Children().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        auto* tile = row.Children()[i]->GetComponent<Meta::RewardController>();
        ASSERT_NE(tile, nullptr);
        // The tiles must follow the order of the chest's reward list.
        EXPECT_EQ(tile->Item().Get(), items[i]);
        EXPECT_TRUE(tile->IsClaimed());
    }
    // The collector already has all three while the reveal is still running.
    EXPECT_EQ(collector->CollectedRewards().size(), 3u);
    Seconds(5);
    EXPECT_EQ(screen->Step(), 13);
    EXPECT_FLOAT_EQ(screen->rewardGridLayout->Spacing().x, 18);  // spread back out
    // Counted again after the end, to show that the later steps built no tile twice.
    EXPECT_EQ(row.Children().size(), 3u);
}

TEST_F(ResultScreenTest, SkippedTheWordStillGivesItsRewardsOnce) {
    auto& letterChest = Make<Meta::ChestData>();
    letterChest.specificRewards.push_back({Make<Meta::CurrencyData>(), 3});
    meta->letterChest = letterChest;
    words->letters = {'K', 'I', 'R', 'O'};
    // No run is set before this: the word's reward depends on neither distance nor coins.
    screen->Show();
    // Step 1 lies well before step 10, where the tiles of a watched reveal begin, so the reward
    // has to come by way of the skip.
    SkipAt(1);
    // Time enough for a sequence that was not really stopped to add a second tile and a second
    // reward.
    Seconds(6);
    EXPECT_EQ(screen->rewardContainerCtrl->rewardContainer->Children().size(), 1u);
    EXPECT_EQ(collector->CollectedRewards().size(), 1u);
}

TEST_F(ResultScreenTest, WithAChestContinueWaitsForItsFlight) {
    Ladder({10});
    collector->AddCollectedIngredient(10);
    ASSERT_EQ(collector->CollectedChests().size(), 1u);
    auto chest = Element("Chest", screen->object());
    // The icon and the centre are assigned in this test alone; the other tests leave them unset,
    // and there continue answers at once.
    screen->chestIcon = chest->AddComponent<Engine::SkeletonGraphic>();
    screen->chestCenterPos = Element("Centre", screen->object());
    screen->chestCenterPos->SetPosition({0, 60, 0});
    screen->Show();
    SkipAt(0);
    Continue();
    // The press has been taken, but its event is held back until the chest has flown, which must
    // be over within 0.6 seconds.
    EXPECT_EQ(*continues, 0);
    Seconds(0.6f);
    EXPECT_EQ(*continues, 1);
    // The flight ends with the chest hung under the centre object, not merely moved to the same
    // place.
    EXPECT_EQ(chest->Parent(), screen->chestCenterPos.Get());
}

// Enters the result screen by a change of state, where the base tests call Show themselves. The
// base constructor has already run, so root and screen exist when the hub is put together around
// them.
class ResultStateTest : public ResultScreenTest {
protected:
    ResultStateTest() {
        hub = &root->AddComponent<MainUIController>();
        hub->mainScreenCanvas = Element("Main", root)->AddComponent<Engine::CanvasGroup>();
        hub->levelLoadingScreenCtrl = Element("Loading", root)->AddComponent<LevelLoadingScreenController>();
        auto host = Engine::Object::Create("States", root);
        // The host and its states are created inactive, so that no state is running before the hub
        // is initialized.
        host->SetActive(false);
        hub->fsm = host->AddComponent<ZUB_Core::FSM::FSM_StateManager>();
        auto riding = Engine::Object::Create("Riding", host);
        riding->SetActive(false);
        hub->fsm->initialState = riding->AddComponent<State_UI_KiroingMain>();
        auto result = Engine::Object::Create("Result", host);
        result->SetActive(false);
        result->AddComponent<State_UI_Result>();
        events->GoToMetaPressed().Subscribe(root.Get(), 2, [c = homes] { ++*c; });
        // Comes after all the wiring above, since the hub needs its state machine and screens in
        // place. The one frame after it lets the first state settle before a test changes it.
        hub->Initialize({});
        Frames();
    }
    MainUIController* hub = nullptr;
    std::shared_ptr<int> homes = std::make_shared<int>(0);
};

TEST_F(ResultStateTest, TheResultHidesTheRunsDisplayAndContinueGoesHomeOnce) {
    // Made visible first, so that the 0 below can only be the result state's doing.
    hub->mainScreenCanvas->alpha = 1;
    hub->fsm->ChangeState<State_UI_Result>();
    EXPECT_FLOAT_EQ(hub->mainScreenCanvas->alpha, 0);
    EXPECT_TRUE(screen->object().ActiveSelf());
    events->InvokePlayerDied({});  // a death is not followed here
    // The cast gives null if the death had moved the machine to another state, and the test would
    // end here.
    ASSERT_TRUE(dynamic_cast<State_UI_Result*>(hub->fsm->currentState.Get()));
    SkipAt(0);
    Continue();
    Continue();
    // After 0.9 seconds no event has come and after 1.2 there is one, so going home falls between
    // the two. The last wait would reveal a second trip started by the second press.
    Seconds(0.9f);
    EXPECT_EQ(*homes, 0);  // the black screen first
    Seconds(0.3f);
    EXPECT_EQ(*homes, 1);
    Seconds(2);
    EXPECT_EQ(*homes, 1);
}

}  // namespace
}  // namespace Kiro::ScreensTest

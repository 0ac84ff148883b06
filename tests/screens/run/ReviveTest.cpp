// The revive offer after a death: which buttons it shows, its ten-second countdown, a revive paid in gems
// or by a video with the resume countdown after it, a gem shortfall, and the buttons and video news that
// must not pay or revive twice.

#include "RunScreensFixture.h"
#include "engine/input/Input.h"

namespace Kiro::ScreensTest {
namespace {

using Type = Game::ReviveData::ReviveType;

class ReviveTest : public RunScreensTest {
protected:
    ReviveTest() { gameData->allReviveData = {{Type::AdOrGems, 10}, {Type::GemOnly, 20}}; }
    bool Shows(Engine::Ref<Engine::Button> button) const { return button->object().ActiveSelf(); }
};

TEST_F(ReviveTest, TheOfferShowsWhatItsKindAndAReadyVideoAllow) {
    struct Case {
        Type type;
        bool loaded, video, gems;
    };
    for (auto c : {Case{Type::AdOrGems, true, true, true}, Case{Type::GemOnly, true, false, true},
                   Case{Type::AdOnly, true, true, false}, Case{Type::AdOnly, false, false, true}}) {
        ads->loaded = c.loaded;
        Screen().Show(true, c.type);
        EXPECT_EQ(Shows(Screen().VideoBtn()), c.video) << static_cast<int>(c.type) << c.loaded;
        EXPECT_EQ(Shows(Screen().GemBtn()), c.gems) << static_cast<int>(c.type) << c.loaded;
    }
}

TEST_F(ReviveTest, ADeathOffersARevivePaidInGemsThenTheRideResumesAfterThreeTwoOneZero) {
    Die();
    ASSERT_TRUE(In<State_UI_Revive>());
    EXPECT_TRUE(Screen().object().ActiveSelf());
    EXPECT_TRUE(hub->darkScreenImg->object().ActiveSelf());
    EXPECT_EQ(Screen().gemsText->text, "10");
    Frames();
    EXPECT_EQ(Screen().countdownText->text, "9");
    Screen().GemBtn()->onClick.Invoke();
    Screen().GemBtn()->onClick.Invoke();  // one payment, one revive
    EXPECT_EQ(gems->availableAmount, 5);
    EXPECT_EQ(collector->ReviveCounter(), 1);
    Frames();
    EXPECT_EQ(countdowns, 1);
    EXPECT_FALSE(Screen().object().ActiveSelf());
    Seconds(3.5f);
    EXPECT_EQ(revives, 0);
    Seconds(0.7f);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(overlay->infos, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_TRUE(In<State_UI_KiroingMain>());

    // The next death offers the second revive, for gems only.
    Die();
    EXPECT_EQ(Screen().gemsText->text, "20");
    EXPECT_FALSE(Shows(Screen().VideoBtn()));
}

TEST_F(ReviveTest, ATapDuringTheResumeCountdownRidesOnAtOnceAndOnlyOnce) {
    Die();
    Screen().GemBtn()->onClick.Invoke();
    Frames(3);
    Engine::InputFeed::Get().PointerDown(0, {100, 100});
    Frames();
    Engine::InputFeed::Get().PointerUp(0, {100, 100});
    EXPECT_EQ(revives, 1);
    EXPECT_TRUE(In<State_UI_KiroingMain>());
    Seconds(4);
    EXPECT_EQ(revives, 1);
}

TEST_F(ReviveTest, AVideoWatchedToItsRewardRevivesOnceInTheFollowingFrame) {
    Die();
    Screen().VideoBtn()->onClick.Invoke();
    EXPECT_EQ(ads->shows, 1);
    // While the video is pending nothing else is pressed: neither a second video, nor gems, nor no.
    Screen().VideoBtn()->onClick.Invoke();
    Screen().GemBtn()->onClick.Invoke();
    Screen().CloseBtn()->onClick.Invoke();
    EXPECT_EQ(ads->shows, 1);
    EXPECT_EQ(gems->availableAmount, 15);
    Seconds(12);  // the offer's countdown is held
    EXPECT_TRUE(In<State_UI_Revive>());
    ads->earned.Invoke();
    ads->earned.Invoke();  // the kit reports the reward twice
    EXPECT_FALSE(Offer().IsReviving());
    Frames();
    EXPECT_TRUE(Offer().IsReviving());
    ads->closed.Invoke();  // late news of the video changes nothing
    Seconds(4.2f);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(collector->ReviveCounter(), 1);
    EXPECT_EQ(gems->availableAmount, 15);
}

TEST_F(ReviveTest, AVideoClosedEarlyOrFailedLeavesTheOfferRunning) {
    Die();
    Screen().VideoBtn()->onClick.Invoke();
    ads->closed.Invoke();
    EXPECT_TRUE(Screen().object().ActiveSelf());
    EXPECT_FALSE(Offer().IsWatchingAd());
    Screen().VideoBtn()->onClick.Invoke();
    ads->failed.Invoke();
    ads->earned.Invoke();  // after the failure: not this offer's video any more
    Frames(2);
    EXPECT_FALSE(Offer().IsReviving());
    EXPECT_LT(Offer().CountdownTimer(), State_UI_Revive::TotalCountdownTime);
}

TEST_F(ReviveTest, TooFewGemsOpenTheMiniShopForTheRestAndHoldTheCountdownWhileItIsOpen) {
    gems->availableAmount = 4;
    Die();
    Screen().GemBtn()->onClick.Invoke();
    ASSERT_EQ(shop->asked.size(), 1u);
    EXPECT_EQ(shop->asked[0], std::make_pair(Meta::CurrencyType::Gem, 6));
    EXPECT_EQ(gems->availableAmount, 4);
    const float held = Offer().CountdownTimer();
    Seconds(3);
    EXPECT_FLOAT_EQ(Offer().CountdownTimer(), held);
    shop->active = false;
    Seconds(1);
    EXPECT_LT(Offer().CountdownTimer(), held);
}

TEST_F(ReviveTest, DecliningOrLettingTheTenSecondsRunOutEndsTheRun) {
    Die();
    Screen().CloseBtn()->onClick.Invoke();
    EXPECT_FALSE(In<State_UI_Revive>());
    EXPECT_EQ(homes, 1);
    EXPECT_FALSE(Screen().object().ActiveSelf());

    Die();
    Seconds(8.5f);
    EXPECT_TRUE(In<State_UI_Revive>());
    EXPECT_EQ(Screen().countdownText->text, "1");
    Seconds(0.6f);
    EXPECT_FALSE(In<State_UI_Revive>());
    EXPECT_EQ(homes, 2);
    EXPECT_EQ(revives, 0);
}

TEST_F(ReviveTest, AnEmptyOfferListEndsTheRunAtOnce) {
    gameData->allReviveData.clear();
    Die();
    EXPECT_FALSE(In<State_UI_Revive>());
    EXPECT_EQ(homes, 1);
}

}  // namespace
}  // namespace Kiro::ScreensTest

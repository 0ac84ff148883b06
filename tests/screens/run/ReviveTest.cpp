// The revive offer after a death: which buttons it shows, its ten-second countdown, a revive paid in gems
// or by a video with the resume countdown after it, a gem shortfall, and the buttons and video news that
// must not pay or revive twice.

#include "RunScreensFixture.h"
#include "engine/input/Input.h"

namespace Kiro::ScreensTest {
namespace {

using Type = Game::ReviveData::ReviveType;

// Plays the revive offer from a death to its answer and reads what the fixture's gems, ads, shop
// and overlay have recorded. The list of offers is filled before any death: the first revive takes
// the first entry, a video or 10 gems, and the second takes 20 gems only. Die opens the offer, and
// a button, the video's reward or the time running out ends it. A paid revive passes through the
// resume countdown before the ride goes on, so the tests count payments and revives separately.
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
    // A ready video shows its button unless the offer is for gems only. In the last case the offer
    // is for a video but none is loaded, so the gem button takes its place and the player still
    // has a way to revive.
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
    EXPECT_EQ(Screen().gemsText->GetText(), "10");
    Frames();
    // The label drops the fraction: one frame into the ten seconds a little under 10 is left,
    // which reads 9.
    EXPECT_EQ(Screen().countdownText->GetText(), "9");
    Screen().GemBtn()->onClick.Invoke();
    Screen().GemBtn()->onClick.Invoke();  // one payment, one revive
    // The fixture starts with 15 gems, and the first offer's 10 leave 5.
    EXPECT_EQ(gems->availableAmount, 5);
    EXPECT_EQ(collector->ReviveCounter(), 1);
    Frames();
    EXPECT_EQ(countdowns, 1);
    EXPECT_FALSE(Screen().object().ActiveSelf());
    // Four numbers are shown, 3 down to 0. After 3.5 seconds the ride still waits; after 4.2 it
    // has resumed.
    Seconds(3.5f);
    EXPECT_EQ(revives, 0);
    Seconds(0.7f);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(overlay->infos, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_TRUE(In<State_UI_KiroingMain>());

    // The next death offers the second revive, for gems only.
    Die();
    // One revive has been used, so the offer now comes from the second entry of the list.
    EXPECT_EQ(Screen().gemsText->GetText(), "20");
    EXPECT_FALSE(Shows(Screen().VideoBtn()));
}

/// The parameters' names, in order.
std::vector<Analytics::AnalyticParam> Names(const Analytics::AnalyticsParameters& parameters) {
    std::vector<Analytics::AnalyticParam> names;
    for (auto& p : parameters) names.push_back(p.name);
    return names;
}

TEST_F(ReviveTest, TheOfferAndTheReviveReportTheRunInTheCataloguesOrder) {
    using P = Analytics::AnalyticParam;
    using Analytics::AnalyticEvent;
    gameData->highScoreDistance = 50;
    // The half metre tells the two events apart: the offer reports 80 and the revive 80.5. Both
    // lie above the record of 50, so both record flags are 1.
    collector->SetTotalDistance(80.5f);
    Die();
    Screen().GemBtn()->onClick.Invoke();
    auto popUps = analytics->Of(AnalyticEvent::revive_pop_up);
    ASSERT_EQ(popUps.size(), 1u);
    // The positions read below, such as 7 for the distance and 13 for the record flag, rely on
    // this order, so it is checked first.
    EXPECT_EQ(Names(popUps[0]),
              (std::vector<P>{P::segment_name, P::round_playtime, P::bento_meter_count,
                              P::bento_meter_percentage, P::bento_tier, P::letters_nomki, P::letters_kiro,
                              P::distance, P::revive_amount, P::booster_fastForward, P::booster_shield,
                              P::coin_reward, P::gem_meter, P::distanceRecord}));
    EXPECT_EQ(std::get<std::int64_t>(popUps[0][7].value), 80);
    EXPECT_EQ(std::get<std::int64_t>(popUps[0][13].value), 1);
    auto revived = analytics->Of(AnalyticEvent::player_revived);
    ASSERT_EQ(revived.size(), 1u);
    EXPECT_EQ(Names(revived[0]),
              (std::vector<P>{P::revive_type, P::gem_revive_cost, P::segment_name, P::round_playtime,
                              P::bento_meter_count, P::bento_meter_percentage, P::bento_tier, P::distance,
                              P::letters_nomki, P::letters_kiro, P::revive_amount, P::booster_fastForward,
                              P::booster_shield, P::gem_meter, P::gem_final, P::distanceRecord}));
    EXPECT_EQ(std::get<std::string>(revived[0][0].value), "Gem");
    EXPECT_DOUBLE_EQ(std::get<double>(revived[0][7].value), 80.5);  // not cut to metres here
    // gem_meter is the stock before the payment, 15, and gem_final the stock after it, 5.
    EXPECT_EQ(std::get<std::int64_t>(revived[0][13].value), 15);
    EXPECT_EQ(std::get<std::int64_t>(revived[0][14].value), 5);
    // Each record check found one: the offer and the revive each sent "distance_record".
    EXPECT_EQ(analytics->Of(AnalyticEvent::distance_record).size(), 2u);
}

TEST_F(ReviveTest, ATapDuringTheResumeCountdownRidesOnAtOnceAndOnlyOnce) {
    Die();
    Screen().GemBtn()->onClick.Invoke();
    // Lets the resume countdown begin, so that the tap falls into it and not onto the offer.
    Frames(3);
    Engine::InputFeed::Get().PointerDown(0, {100, 100});
    Frames();
    Engine::InputFeed::Get().PointerUp(0, {100, 100});
    // No frame runs after the release, so the ride must already have resumed by the press.
    EXPECT_EQ(revives, 1);
    EXPECT_TRUE(In<State_UI_KiroingMain>());
    // The countdown that the tap cut short must not bring a second revive as time goes on.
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
    // Longer than the ten seconds of the offer, so a countdown that still ran would have ended the
    // run.
    Seconds(12);  // the offer's countdown is held
    EXPECT_TRUE(In<State_UI_Revive>());
    ads->earned.Invoke();
    ads->earned.Invoke();  // the kit reports the reward twice
    // The reward is only noted when it arrives and acted on in the next frame, which is how two
    // reports in one frame make a single revive.
    EXPECT_FALSE(Offer().IsReviving());
    Frames();
    EXPECT_TRUE(Offer().IsReviving());
    ads->closed.Invoke();  // late news of the video changes nothing
    auto revived = analytics->Of(Analytics::AnalyticEvent::player_revived);
    ASSERT_EQ(revived.size(), 1u);
    EXPECT_EQ(std::get<std::string>(revived[0][0].value), "Ad");
    EXPECT_EQ(std::get<std::int64_t>(revived[0][14].value), 5);  // the gem price counted all the same
    Seconds(4.2f);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(collector->ReviveCounter(), 1);
    EXPECT_EQ(gems->availableAmount, 15);
}

TEST_F(ReviveTest, AVideoClosedEarlyOrFailedLeavesTheOfferRunning) {
    Die();
    Screen().VideoBtn()->onClick.Invoke();
    // A close without a reward ends the watching but not the offer, so the video button can be
    // pressed again right away.
    ads->closed.Invoke();
    EXPECT_TRUE(Screen().object().ActiveSelf());
    EXPECT_FALSE(Offer().IsWatchingAd());
    Screen().VideoBtn()->onClick.Invoke();
    ads->failed.Invoke();
    ads->earned.Invoke();  // after the failure: not this offer's video any more
    // A reward takes effect in the frame after it, so without these frames the check would pass
    // even if the late reward had been accepted.
    Frames(2);
    EXPECT_FALSE(Offer().IsReviving());
    EXPECT_LT(Offer().CountdownTimer(), State_UI_Revive::TotalCountdownTime);
}

TEST_F(ReviveTest, TooFewGemsOpenTheMiniShopForTheRestAndHoldTheCountdownWhileItIsOpen) {
    gems->availableAmount = 4;
    Die();
    Screen().GemBtn()->onClick.Invoke();
    ASSERT_EQ(shop->asked.size(), 1u);
    // The offer costs 10 and 4 are held, so the shop is asked for the missing 6 only.
    EXPECT_EQ(shop->asked[0], std::make_pair(Meta::CurrencyType::Gem, 6));
    auto opened = analytics->Of(Analytics::AnalyticEvent::shop_open);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::get<std::string>(opened[0][0].value), "revive");
    EXPECT_EQ(gems->availableAmount, 4);
    // The timer itself is compared and not the label, which would hide any change of less than a
    // second.
    const float held = Offer().CountdownTimer();
    Seconds(3);
    EXPECT_FLOAT_EQ(Offer().CountdownTimer(), held);
    // The hold lasts as long as the shop is active; after this the time runs down again.
    shop->active = false;
    Seconds(1);
    EXPECT_LT(Offer().CountdownTimer(), held);
}

TEST_F(ReviveTest, TheOutOfCurrencyPopupHoldsTheOfferAndGivesItItsFullTimeBack) {
    auto popupObject = Engine::Object::Create("Out Of Currency");
    popupObject->SetActive(false);
    overlay->outOfCurrency = &popupObject->AddComponent<OutOfCurrencyScreenController>();
    Die();
    // Uses up part of the time first, so that the full time found later can only come from the
    // purchase.
    Seconds(2);
    overlay->outOfCurrency->ScreenOpened.Invoke();
    const float held = Offer().CountdownTimer();
    Seconds(12);
    EXPECT_TRUE(In<State_UI_Revive>());
    EXPECT_FLOAT_EQ(Offer().CountdownTimer(), held);
    overlay->outOfCurrency->CurrencyPurchased.Invoke();
    EXPECT_FLOAT_EQ(Offer().CountdownTimer(), State_UI_Revive::TotalCountdownTime);
    Seconds(1);
    EXPECT_LT(Offer().CountdownTimer(), State_UI_Revive::TotalCountdownTime);
    // The popup belongs to this test, so the overlay must not keep hold of it.
    overlay->outOfCurrency = nullptr;
}

TEST_F(ReviveTest, DecliningOrLettingTheTenSecondsRunOutEndsTheRun) {
    Die();
    Screen().CloseBtn()->onClick.Invoke();
    EXPECT_TRUE(In<State_UI_Result>());
    EXPECT_FALSE(Screen().object().ActiveSelf());

    Die();
    // 8.5 seconds leave 1.5, shown as 1. Another 0.6 leave 0.9, which would read 0, and the offer
    // ends there without waiting for the last second.
    Seconds(8.5f);
    EXPECT_TRUE(In<State_UI_Revive>());
    EXPECT_EQ(Screen().countdownText->GetText(), "1");
    Seconds(0.6f);
    EXPECT_TRUE(In<State_UI_Result>());
    EXPECT_EQ(revives, 0);
}

TEST_F(ReviveTest, AnEmptyOfferListEndsTheRunAtOnce) {
    gameData->allReviveData.clear();
    // With no entry to offer there is nothing to answer and no countdown to wait for.
    Die();
    EXPECT_TRUE(In<State_UI_Result>());
}

}  // namespace
}  // namespace Kiro::ScreensTest

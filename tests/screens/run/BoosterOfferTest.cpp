// The run-start booster offer (its cards, prices, purchases, continue and the stronger boost's tutorial),
// the banner of a pending game modifier, and the fish panel.

#include "RunScreensFixture.h"
#include "creatures/pickups/FishData.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "meta/economy/GameModifierData.h"
#include "meta/gear/GameModifierIconController.h"
#include "screens/run/BoosterIconController.h"
#include "screens/run/CollectedFishPanelController.h"
#include "screens/run/OnWaveModifierUIController.h"
#include "world/mechanics/SequenceElement.h"

namespace Kiro::ScreensTest {
namespace {

using Meta::BoosterType;

// Each test drives the offer the way a player would: OpenOffer() starts a run, Buy() presses a
// card's button and the continue button leaves the screen. Results are then read from the
// fixture's coin balance, run tally, analytics and shop. The constructor wires the screen, so a
// test must set its balance and unlock flags before calling OpenOffer().
class BoosterOfferTest : public RunScreensTest {
protected:
    BoosterOfferTest() {
        gameData->isOnWaveTutorialPlayed = true;
        Booster(BoosterType::FastForward, 0);
        // The tests see 50 or 100 on the fast-forward card although it is given 0 above, so that
        // price does not come from this number.
        Booster(BoosterType::Shield, 150);
        auto& offer = *hub->boosterScreenCtrl;
        // The screen's references are filled in by hand and have to be in place before a run opens
        // the offer.
        offer.boosterIconPrefab = Engine::TemplateRef("screens-test/card");
        offer.container = Engine::Object::Create("Cards", offer.object());
        offer.continueButton = Engine::Object::Create("Go", offer.object())->AddComponent<Engine::Button>();
        offer.canvas = *hub->startScreenCanvas;
    }
    /// The offer up, with its cards once the rider is there.
    void OpenOffer() {
        AddRider();
        StartRun();
        // Card() indexes the container's children without a bounds check, so these frames must
        // pass before a card is touched.
        Frames(2);
    }
    // Cards sit in the order the boosters were set up in the constructor: 0 is the fast-forward, 1
    // the shield. An index without a card is undefined behaviour.
    BoosterIconController& Card(std::size_t i) {
        auto children = hub->boosterScreenCtrl->container->Children();
        return *children[i]->GetComponent<BoosterIconController>();
    }
    void Buy(std::size_t i) { Card(i).selectBtn->onClick.Invoke(); }
    // Looks at the green channel alone: red text has none, white text has it in full. A false
    // result therefore means "not red" rather than a particular colour.
    bool Red(BoosterIconController& card) const { return card.costText->color.g == 0; }
    State_UI_SelectFastForwardBooster& OfferState() {
        return dynamic_cast<State_UI_SelectFastForwardBooster&>(*hub->fsm->currentState);
    }
};

TEST_F(BoosterOfferTest, TheCardsShowThePricesAndABoughtCardCannotBeBoughtAgain) {
    coins->availableAmount = 49;
    OpenOffer();
    ASSERT_TRUE(In<State_UI_SelectFastForwardBooster>());
    ASSERT_EQ(hub->boosterScreenCtrl->container->Children().size(), 2u);
    auto& fastForward = Card(0);
    EXPECT_EQ(fastForward.costText->GetText(), "50");
    EXPECT_EQ(fastForward.distanceText->GetText(), "1000M");
    EXPECT_FALSE(Card(1).distanceText->object().ActiveSelf());
    EXPECT_TRUE(Red(fastForward));
    // One coin short: the mini shop opens for that coin and nothing is taken.
    Buy(0);
    ASSERT_EQ(shop->asked.size(), 1u);
    EXPECT_EQ(shop->asked[0], std::make_pair(Meta::CurrencyType::Coin, 1));
    EXPECT_EQ(coins->availableAmount, 49);
    // The event's first parameter names where the shop was opened from and the second which shop
    // it was, so their order matters here.
    auto opened = analytics->Of(Analytics::AnalyticEvent::shop_open);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::get<std::string>(opened[0][0].value), "booster");
    EXPECT_EQ(std::get<std::string>(opened[0][1].value), "mini");
    // Exactly the price: a balance equal to the cost must be enough.
    coins->availableAmount = 50;
    Frames();
    EXPECT_FALSE(Red(fastForward));  // the price turns white by itself
    Buy(0);
    Buy(0);  // bought: the second press does nothing and sends nothing
    EXPECT_EQ(coins->availableAmount, 0);
    // The balance is now 0, so a second press treated as a new purchase would have opened the shop
    // again. A count still at 1 shows that the bought state is checked before the price.
    EXPECT_EQ(analytics->Of(Analytics::AnalyticEvent::shop_open).size(), 1u);
    EXPECT_TRUE(fastForward.IsPurchased());
    // One entry after two presses: the selection is recorded once.
    EXPECT_EQ(counts->selected, (std::vector<BoosterType>{BoosterType::FastForward}));
    EXPECT_TRUE(collector->IsFastForwardBoosterSelected());
    EXPECT_FALSE(collector->IsShieldBoosterSelected());
}

TEST_F(BoosterOfferTest, ContinueRidesOnThroughTheBoostWhenItWasBought) {
    struct Case {
        bool fastForward;
        bool boosted;
    };
    for (auto c : {Case{false, false}, Case{true, true}}) {
        // Both rounds share one fixture, so the balance, the tally and the counter are reset by
        // hand. Without the last reset, the mission start of the first round would break the check
        // for zero in the second.
        coins->availableAmount = 500;
        collector->Initialize();
        missionStarts = 0;
        OpenOffer();
        Buy(1);  // the shield
        if (c.fastForward) Buy(0);
        EXPECT_EQ(missionStarts, 0);
        hub->boosterScreenCtrl->continueButton->onClick.Invoke();
        EXPECT_EQ(In<State_UI_FastForward>(), c.boosted);
        EXPECT_EQ(In<State_UI_KiroingMain>(), !c.boosted);
        // Riding on directly starts the missions at once, while the boost leaves them unstarted at
        // this point.
        EXPECT_EQ(missionStarts, c.boosted ? 0 : 1);
        EXPECT_FALSE(hub->startScreenCanvas->object().ActiveSelf());
        EXPECT_TRUE(collector->IsShieldBoosterSelected());
    }
}

TEST_F(BoosterOfferTest, TheStrongerBoostIsExplainedOnceWithTheGameStandingStill) {
    gameData->isFastForwardMaximumUnlocked = true;
    // The tap step keeps the default condition, which waits for a press; the other one ends by
    // itself with time.
    Tutorial::SequenceElement tap, shown;
    shown.condition = Tutorial::SequenceElement::ConditionType::Timed;
    // The state is not current yet, so the search includes inactive objects. The sequence has to
    // be in place before the offer opens.
    auto& state = *hub->fsm->object().GetComponentInChildren<State_UI_SelectFastForwardBooster>(true);
    state.fastForwardTutorialSequence = {shown, tap};
    OpenOffer();
    EXPECT_EQ(Card(0).costText->GetText(), "100");
    EXPECT_EQ(Card(0).distanceText->GetText(), "3000M");
    Seconds(1.2f);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    Seconds(1);  // the tap step waits for a press
    EXPECT_EQ(Engine::Time::Scale(), 0);
    // The pointer stays down for two frames so that a frame update sees the press before it is
    // lifted.
    Engine::InputFeed::Get().PointerDown(0, {10, 10});
    Frames(2);
    Engine::InputFeed::Get().PointerUp(0, {10, 10});
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_TRUE(gameData->isFastForwardMaximizedTutorialPlayed);

    // Played: the next offer goes without it.
    hub->boosterScreenCtrl->continueButton->onClick.Invoke();
    OpenOffer();
    // Longer than the 1.2 seconds after which the first offer had stopped time, so a replay would
    // show up as a scale of 0.
    Seconds(1.5f);
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(BoosterOfferTest, LeavingTheOfferDuringTheTutorialGivesTheTimeScaleBack) {
    gameData->isFastForwardMaximumUnlocked = true;
    auto& state = *hub->fsm->object().GetComponentInChildren<State_UI_SelectFastForwardBooster>(true);
    // One default step waits for a press that never comes, so the tutorial is still running when
    // the state changes.
    state.fastForwardTutorialSequence = {Tutorial::SequenceElement{}};
    OpenOffer();
    Seconds(1.2f);
    ASSERT_EQ(Engine::Time::Scale(), 0);
    hub->fsm->ChangeState<State_UI_KiroingMain>();
    Frames();
    EXPECT_EQ(Engine::Time::Scale(), 1);
    // Cut short, the tutorial does not count as played; the flag is set when the sequence is
    // finished.
    EXPECT_FALSE(gameData->isFastForwardMaximizedTutorialPlayed);
}

// Adds a banner to the hub on top of the offer, since the banner appears when the run continues
// from there. The base constructor has already run, so the hub and its offer exist when the banner
// is attached.
class ModifierBannerTest : public BoosterOfferTest {
protected:
    ModifierBannerTest() {
        auto root = Engine::Object::Create("Banner", hub->object());
        banner = &root->AddComponent<OnWaveModifierUIController>();
        banner->iconPrefab = Engine::TemplateRef("screens-test/modifier-icon");
        // Every spot has its own x, so the mover's x alone tells where the banner is: 0 at the
        // centre, -800 in the corner.
        auto spot = [&](const char* name, glm::vec3 at) {
            auto o = Engine::Object::Create(name, root);
            o->SetPosition(at);
            return o;
        };
        banner->moverTrans = spot("Mover", {0, 0, 0});
        banner->upperLeftPos = spot("Upper Left", {-800, 450, 0});
        banner->centerPos = spot("Centre", {0, 100, 0});
        banner->centerRightPos = spot("Centre Right", {1100, 100, 0});
        banner->modifierText = Engine::Object::Create("Name", root)->AddComponent<Engine::Text>();
        hub->modifierUICtrl = *banner;
        Modifier(Meta::GameModifierType::GameModifierExtraXP).itemName = "XP Boost";
        Modifier(Meta::GameModifierType::GameModifierExtraCoins).itemName = "Coin Rush";
    }
    // True once the icon has both its background and its glow ring on. It is also false when there
    // is no icon, so a test that expects false should first assert that the icon exists.
    bool Badge() const {
        auto icon = banner->IconCtrl();
        return icon && icon->bg->object().ActiveSelf() && icon->glowRing->object().ActiveSelf();
    }
    OnWaveModifierUIController* banner = nullptr;
};

TEST_F(ModifierBannerTest, APendingModifierFliesFromTheCentreToTheCornerInGameTime) {
    // Two modifiers are pending and the banner names the one listed first, the coins.
    meta->allSavedGameModifiers = {{Meta::GameModifierType::GameModifierExtraCoins},
                                   {Meta::GameModifierType::GameModifierExtraXP}};
    // Selects the boost directly in the tally, without a purchase, so that continuing leads into
    // it.
    collector->SetIsFastForwardBoosterSelected(true);
    OpenOffer();
    hub->boosterScreenCtrl->continueButton->onClick.Invoke();  // into the boost: the banner runs all the same
    ASSERT_TRUE(In<State_UI_FastForward>());
    EXPECT_EQ(banner->modifierText->GetText(), "Coin Rush");
    ASSERT_TRUE(banner->IconCtrl());
    EXPECT_FALSE(Badge());
    Seconds(1.05f);
    EXPECT_NEAR(banner->moverTrans->Position().x, 0, 1);
    Engine::Time::SetScale(0.5f);  // it follows the game's time scale
    // At half speed this adds 2.25 game seconds to the first 1.05, making 3.3, and the next second
    // brings it to 3.8. On unscaled time the banner would already stand at 5.55 seconds here and
    // show its badge too early.
    Seconds(4.5f);
    EXPECT_FALSE(Badge());
    Seconds(1);
    EXPECT_TRUE(Badge());
    EXPECT_NEAR(banner->moverTrans->Position().x, -800, 1);
    EXPECT_NEAR(banner->moverTrans->LocalScale().x, 1, 0.01f);
    // The time scale is static state, so it is put back by hand.
    Engine::Time::SetScale(1);
}

TEST_F(ModifierBannerTest, ARunWithoutAPendingModifierShowsNoBanner) {
    OpenOffer();
    hub->boosterScreenCtrl->continueButton->onClick.Invoke();
    EXPECT_FALSE(banner->IconCtrl());
    EXPECT_TRUE(banner->moverTrans->Children().empty());
}

// Needs no hub or run: the panel is fed a fish directly and its anchored position is watched. The
// labels are assigned before the first frame, and that frame lets the panel settle at its hidden
// height.
class FishPanelTest : public CoreTest::CoreFixture {
protected:
    FishPanelTest() : CoreFixture(KIRO_TEST_DIR "/screens/assets") {
        Start();
        auto canvas = Engine::Object::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        auto o = Engine::Object::Create("Fish Panel", canvas);
        rect = &o->AddComponent<Engine::RectTransform>();
        score = &Engine::Object::Create("Score", o)->AddComponent<Engine::Text>();
        name = &Engine::Object::Create("Name", o)->AddComponent<Engine::Text>();
        panel = &o->AddComponent<CollectedFishPanelController>();
        panel->fishScoreText = *score;
        panel->fishNameText = *name;
        Frames();
    }
    Engine::RectTransform* rect = nullptr;
    Engine::Text *score = nullptr, *name = nullptr;
    CollectedFishPanelController* panel = nullptr;
};

TEST_F(FishPanelTest, ACaughtFishSlidesUpWithItsNameAndWorthAndAwayTwoSecondsLater) {
    auto& fish = Make<Pickup::Fish::FishData>();
    fish.fishName = "Salmon";
    fish.pickupValue = 3;
    panel->OnPlayerIngredientAdded(fish);
    EXPECT_EQ(score->GetText(), "3");
    EXPECT_EQ(name->GetText(), "Salmon");
    // The texts change within the call, but the slide needs frames, so the panel has not moved
    // yet.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, CollectedFishPanelController::HiddenY);
    Seconds(0.5f);
    EXPECT_NEAR(rect->AnchoredPosition().y, CollectedFishPanelController::ShownY, 0.5f);
    // Now 1.8 seconds after the catch and still up; the next wait makes it 2.4, by which time it
    // has slid away.
    Seconds(1.3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, CollectedFishPanelController::ShownY, 0.5f);
    Seconds(0.6f);
    EXPECT_NEAR(rect->AnchoredPosition().y, CollectedFishPanelController::HiddenY, 0.5f);
}

}  // namespace
}  // namespace Kiro::ScreensTest

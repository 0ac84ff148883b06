// The currency counters and the small widgets of the overlay: flying currency that counts a reward onto
// the balance without losing or doubling a coin, the counters' label, slide and shop button, and the
// aspect-ratio and safe-area fitters.

#include <memory>

#include "../../core/game/CoreFixture.h"
#include "core/fsm/FSM_StateManager.h"
#include "engine/device/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/flow/IMeta.h"
#include "meta/flow/State_Meta_Main.h"
#include "meta/flow/State_Meta_Shop.h"
#include "screens/overlay/AnimateCurrency.h"
#include "screens/overlay/AnimateToScreenPointAdvanced.h"
#include "screens/overlay/AspectRatioFitters.h"
#include "screens/overlay/CurrencyToastController.h"
#include "screens/overlay/PinToSafeArea.h"

namespace Kiro::ScreensTest {
namespace {

using Meta::CurrencyType;
using namespace Kiro::UI;

// Plays the meta root for the shop test. Once it is registered as IMeta a counter finds a meta to
// open the shop in; Fsm() hands back whatever state machine the test stored in the field, so that
// must be set before a counter asks for it.
class FakeMeta : public Engine::Component, public Meta::IMeta {
public:
    void Initialize() override {}
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() override { return fsm; }
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
};

/// A meta state that hands out rewards: the after-run collection, a chest's opening.
class State_Busy : public Meta::State_Meta_Base {};

// Builds a balance of 100 coins and 20 gems with a manager over them. The tests read the balances
// straight from the data objects, so they see what was really paid and not what a label or the
// manager reports.
class CurrencyWidgetsTest : public CoreTest::CoreFixture {
protected:
    CurrencyWidgetsTest() : CoreFixture(KIRO_TEST_DIR "/screens/assets") {
        coins = &Currency(CurrencyType::Coin, 100);
        gems = &Currency(CurrencyType::Gem, 20);
        currencies = &services->AddComponent<Meta::CurrencyManager>();
        ZUB::Common::ServiceLocator::ServiceLocator::Current()->Register<Meta::ICurrencyManager>(currencies);
        Start();
        canvas = Engine::Object::Create("Overlay");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
    }
    ~CurrencyWidgetsTest() override {
        // Time scale and screen are static state that outlives the fixture. Several tests end with
        // the scale at 0 or a changed safe area, which would otherwise leak into the next test.
        Engine::Time::SetScale(1);
        Engine::Screen::Reset();
    }
    // The object returned is the one the list refers to, so a payment made through the manager
    // shows up in the coins and gems pointers at once.
    Meta::CurrencyData& Currency(CurrencyType type, int amount) {
        auto& c = Make<Meta::CurrencyData>();
        c.currencyType = type;
        c.availableAmount = amount;
        meta->allCurrencies.push_back(c);
        return c;
    }
    Engine::Ref<Engine::Object> Element(const std::string& name, Engine::Ref<Engine::Object> parent = {}) {
        auto o = Engine::Object::Create(name, parent ? parent : canvas);
        o->AddComponent<Engine::RectTransform>();
        return o;
    }
    /// A flying reward with that many icons, waiting inactive under its container.
    AnimateCurrency& Flight(int icons) {
        // Each icon flies for 0.5 s and starts inactive, so an active icon later on proves that
        // StartAnimation launched it. The icons sit under their own container because that is
        // where the flight looks for them.
        auto o = Element("Fly In");
        auto& flight = o->AddComponent<AnimateCurrency>();
        flight.container = Element("Icons", o);
        for (int i = 0; i < icons; ++i) {
            auto icon = Element("Icon", flight.container);
            icon->SetActive(false);
            icon->AddComponent<AnimateToScreenPointAdvanced>().duration = 0.5f;
        }
        return flight;
    }
    CurrencyToastController& Counter(CurrencyType type) {
        auto o = Element("Counter");
        o->SetActive(false);  // set up before it is enabled, as a template would be
        auto& counter = o->AddComponent<CurrencyToastController>();
        counter.currencyType = type;
        counter.text = Element("Count", o)->AddComponent<Engine::Text>();
        counter.moverTrans = o->GetComponent<Engine::RectTransform>();
        // Starts the counter at its slid-out height, so a test can tell a slide that never ran
        // (still HeightPos) from one that finished (MoveInPos).
        counter.moverTrans->SetAnchoredPosition({0, CurrencyToastController::HeightPos});
        auto shop = Element("Shop", o);
        // Off from the start: when a test finds the button active, it was the counter that
        // switched it on.
        shop->SetActive(false);
        counter.shopBtn = shop->AddComponent<Engine::Button>();
        o->SetActive(true);
        Frames();
        return counter;
    }

    Meta::CurrencyData* coins = nullptr;
    Meta::CurrencyData* gems = nullptr;
    Meta::CurrencyManager* currencies = nullptr;
    Engine::Ref<Engine::Object> canvas;
};

// Five icons leave 0.1 s apart; the count starts 0.3 s after the call, whatever their flight, and all of
// it runs while the game is paused.
TEST_F(CurrencyWidgetsTest, FlyingCurrencyCountsItsRewardOntoWhatElseHappens) {
    // The scale stays 0 until the fixture goes, so every wait below passes in real time only. A
    // count that ran on game time would leave the balance at 100.
    Engine::Time::SetScale(0);
    auto& flight = Flight(5);
    flight.StartAnimation(CurrencyType::Coin, 100);
    auto icons = flight.container->GetComponentsInChildren<AnimateToScreenPointAdvanced>(true);
    ASSERT_EQ(icons.size(), 5u);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_TRUE(icons[i]->object().ActiveSelf());
        EXPECT_FLOAT_EQ(icons[i]->delay, 0.1f * static_cast<float>(i));
    }
    // 0.25 s is still short of the 0.3 s at which the count starts, so not one coin may have
    // arrived.
    Seconds(0.25f);
    EXPECT_EQ(coins->availableAmount, 100);
    // Now 0.75 s in, the count is part of the way through its 100 coins: strictly between 100 and
    // 200.
    Seconds(0.5f);
    EXPECT_GT(coins->availableAmount, 100);
    EXPECT_LT(coins->availableAmount, 200);
    // Spending and a second reward meanwhile are both kept.
    currencies->AddAmount(-30, CurrencyType::Coin);
    // Two flights and a spending now overlap on one balance. Each count therefore has to add its
    // own steps to the current amount; writing a precomputed total such as 200 would wipe out the
    // 30 spent and the other reward. The sum comes to 220.
    Flight(2).StartAnimation(CurrencyType::Coin, 50);
    Seconds(2);
    EXPECT_EQ(coins->availableAmount, 100 + 100 - 30 + 50);
    EXPECT_EQ(flight.Owed(), 0);
    Seconds(1);
    for (auto* icon : icons) EXPECT_FALSE(icon->object().ActiveSelf());  // back, ready to fly again
}

// Each way of ending a count early must pay the remainder at once, and nothing may be paid again
// when time goes on.
TEST_F(CurrencyWidgetsTest, ACountCutShortPaysWhatIsLeftOnce) {
    struct Case {
        const char* how;
        void (*cut)(AnimateCurrency&);
    };
    const Case cases[] = {
        {"the reward goes", [](AnimateCurrency& f) { f.object().SetActive(false); }},
        {"the game goes to the background",
         [](AnimateCurrency&) { Engine::Scene::Current().SendApplicationPause(true); }},
        {"the game quits", [](AnimateCurrency&) { Engine::Scene::Current().SendApplicationQuit(); }},
        {"the game saves", [](AnimateCurrency& f) { f.Settle(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Read afresh for each case because the gems carry over: the four cases start at 20, 60,
        // 100 and 140.
        const int start = gems->availableAmount;
        auto& flight = Flight(1);
        flight.StartAnimation(CurrencyType::Gem, 40);
        // 0.6 s is past the start of the count but before its end. The check on Owed() guards
        // this: with nothing left to pay, the cut would prove nothing.
        Seconds(0.6f);
        ASSERT_GT(flight.Owed(), 0);
        c.cut(flight);
        // No frame runs between the cut and this check, so the remainder has to be paid inside the
        // call itself. After a quit or a save there may be no later frame to do it.
        EXPECT_EQ(gems->availableAmount, start + 40);
        // Switches the reward back on for the case that switched it off. A count that resumed here
        // would pay the same gems twice within the next two seconds.
        flight.object().SetActive(true);
        Seconds(2);
        EXPECT_EQ(gems->availableAmount, start + 40);
        // Ends the pause sent by the background case, so the next case starts in a running game;
        // for the other cases there is no pause to end.
        Engine::Scene::Current().SendApplicationPause(false);
    }
}

TEST_F(CurrencyWidgetsTest, TheCounterShowsTheBalanceAndSlidesInGameTime) {
    auto& counter = Counter(CurrencyType::Gem);
    gems->availableAmount = 77;  // changed without the currency-updated event
    Frames();
    EXPECT_EQ(counter.text->GetText(), "77");
    Engine::Time::SetScale(0);
    // ShowCurrency and HideCurrency reach the counters through this list, so the counter has to be
    // in it before the call.
    currencies->allToastCtrls = {counter};
    currencies->ShowCurrency(CurrencyType::Gem);
    // With the scale at 0 a whole second moves nothing; the same slide then finishes within 0.5 s
    // once game time runs again.
    Seconds(1);
    EXPECT_FLOAT_EQ(counter.moverTrans->AnchoredPosition().y, CurrencyToastController::HeightPos);
    Engine::Time::SetScale(1);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(counter.moverTrans->AnchoredPosition().y, CurrencyToastController::MoveInPos);
    EXPECT_FALSE(counter.shopBtn->object().ActiveSelf());  // a run has no meta root: no shop
    currencies->HideCurrency(CurrencyType::Gem);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(counter.moverTrans->AnchoredPosition().y, CurrencyToastController::HeightPos);
}

// The shop opens from the meta's main screen only: opened during the after-run collection or a chest's
// opening, it would cut them short and their rewards with them.
TEST_F(CurrencyWidgetsTest, TheShopButtonOpensTheShopFromTheMainMetaScreenOnly) {
    auto host = Engine::Object::Create("Meta States");
    // Kept inactive while the states and initialState are filled in, so the machine does not start
    // before it is complete. Activating the host below starts it in State_Busy.
    host->SetActive(false);
    auto& fsm = host->AddComponent<ZUB_Core::FSM::FSM_StateManager>();
    // The state type cannot be deduced from an argument, hence the explicit template operator()
    // calls below.
    auto state = [&]<class T>() -> T& {
        auto o = Engine::Object::Create("State", host);
        o->SetActive(false);
        return o->template AddComponent<T>();
    };
    fsm.initialState = state.template operator()<State_Busy>();
    state.template operator()<Meta::State_Meta_Main>();
    state.template operator()<Meta::State_Meta_Shop>();
    auto& root = services->AddComponent<FakeMeta>();
    root.fsm = fsm;
    ZUB::Common::ServiceLocator::ServiceLocator::Current()->Register<Meta::IMeta>(&root);
    host->SetActive(true);
    gameData->isMetaChestTutorialPlayed = true;
    auto& counter = Counter(CurrencyType::Coin);
    counter.MoveIn();
    ASSERT_TRUE(counter.shopBtn->object().ActiveSelf());
    counter.shopBtn->onClick.Invoke();
    // The button is visible here, yet the click changes nothing: the current state is checked on
    // the click, not only when the button is shown.
    EXPECT_TRUE(dynamic_cast<State_Busy*>(fsm.currentState.Get()));
    fsm.ChangeState<Meta::State_Meta_Main>();
    counter.shopBtn->onClick.Invoke();
    EXPECT_TRUE(dynamic_cast<Meta::State_Meta_Shop*>(fsm.currentState.Get()));
    // Before the chest tutorial the button is not there.
    gameData->isMetaChestTutorialPlayed = false;
    // The button's visibility is worked out on a slide in, so the changed flag needs another
    // MoveIn to take effect.
    counter.MoveIn();
    EXPECT_FALSE(counter.shopBtn->object().ActiveSelf());
}

TEST_F(CurrencyWidgetsTest, AspectRatioFittersTakeTheNearestEntryTheFirstOfEquals) {
    auto& place = Element("Placed")->AddComponent<SetAnchorPosBasedOnAspectRatio>();
    place.rectTrans = place.GetComponent<Engine::RectTransform>();
    place.allAspectRatioPositions = {{1.5f, {1, 0}}, {2.0f, {2, 0}}, {2.5f, {3, 0}}};
    // 1.75 lies exactly 0.25 from both 1.5 and 2.0, and all three are exact in binary, so it is a
    // true tie and the first entry wins. 1.8 is nearer to 2.0. 9.0 and 1.0 lie outside the table
    // and take its nearest end.
    for (auto [ratio, x] : {std::pair{1.75f, 1.0f}, {1.8f, 2.0f}, {9.0f, 3.0f}, {1.0f, 1.0f}}) {
        place.SetPosition(ratio);
        EXPECT_FLOAT_EQ(place.rectTrans->AnchoredPosition().x, x) << ratio;
    }
    // With no entries the position becomes zero; the x of 1 left by the last ratio above shows
    // that it is really written.
    place.allAspectRatioPositions.clear();
    place.SetPosition(1.78f);
    EXPECT_EQ(place.rectTrans->AnchoredPosition(), glm::vec2(0));
    auto& width = Element("Sized")->AddComponent<SetWidthBasedOnAspectRatio>();
    width.rectTrans = width.GetComponent<Engine::RectTransform>();
    width.allAspectRatioWidths = {{1.333f, 900}, {2.333f, 1400}};
    // 2.1 is 0.767 from the first entry and 0.233 from the second, so the width is 1400 with no
    // blending between the two.
    width.SetWidth(2.1f);
    EXPECT_FLOAT_EQ(width.rectTrans->Size().x, 1400);
}

TEST_F(CurrencyWidgetsTest, PinToSafeAreaKeepsTheSidesClearOfNotches) {
    Engine::Screen::SetSize(1920, 1080);
    auto bar = Element("Bar");
    auto& rect = *bar->GetComponent<Engine::RectTransform>();
    // Stretched over the parent with no size difference, the bar has offsets of zero, so any
    // offset seen later comes from the safe area alone.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& pin = bar->AddComponent<PinToSafeArea>();
    Engine::Screen::SetSafeArea({0, 0, 1920, 1080});
    Frames(2);
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, 0);
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, 0);
    // 96 + 1728 = 1824, which leaves 96 pixels on the right as well. The height of 1050 leaves 30
    // pixels vertically, which must not reach the offsets.
    Engine::Screen::SetSafeArea({96, 0, 1728, 1050});  // a notch each side
    Frames();
    EXPECT_EQ(pin.lastSafeArea, glm::vec4(96, 0, 1728, 1050));
    // The safe area is in screen pixels and offsets are in the parent's units, so the expected
    // inset is scaled by parent width over screen width. The right offset is negative because it
    // points inwards.
    const float scale = rect.ParentRect()->Size().x / 1920;
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, 96 * scale);
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, -96 * scale);
    EXPECT_FLOAT_EQ(rect.OffsetMin().y, 0);  // the vertical edges stay
}

}  // namespace
}  // namespace Kiro::ScreensTest

// The chest row on the game's own templates: the countdown on the device clock and its text, the
// open-now price, the popup's discard and open-now with their balances, and the reward screen paying
// each drawn reward once, by the amount drawn for it.

#include <string>

#include "../MetaFixture.h"
#include "RewardScreenHub.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestData.h"
#include "meta/chests/ChestRewardScreenController.h"
#include "meta/chests/ChestScreenController.h"
#include "meta/chests/ChestSelectedPopup.h"
#include "meta/chests/ChestSlotContainer.h"
#include "meta/chests/ChestSlotView.h"
#include "meta/chests/RewardController.h"
#include "meta/chests/State_Chest.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/flow/IMetaUI.h"
#include "meta/shop/IMiniShop.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;
using ZUB::Common::ServiceLocator::ServiceLocator;

/// Remembers what the popup asked the mini shop for.
class TestMiniShop : public Engine::Component, public IMiniShop {
public:
    // Keeps just the latest request, while the counter tells whether a press reached the shop at
    // all. A test can thus check both the amount asked for and that one press made one request.
    void Show(CurrencyType type, int amount) override {
        shownType = type;
        shownAmount = amount;
        ++shows;
    }
    // Stays false even after Show, so a request never changes what the popup sees on its next
    // press.
    bool IsActive() const override { return false; }
    void Hide() override {}
    CurrencyType shownType = CurrencyType::Cash;
    int shownAmount = 0;
    int shows = 0;
};

REGISTER_COMPONENT(TestMiniShop, "Kiro.MetaTest.TestMiniShop");
// The hub class sits in a header that ChestPurchaseTest.cpp includes as well; it is registered
// here and not there.
REGISTER_COMPONENT(RewardScreenHub, "Kiro.MetaTest.RewardScreenHub");

// Puts one chest tier and a row of four slots on a fixed clock. Both balances start at zero, so
// each test sets the coins or gems it needs and the sums stay easy to follow.
class ChestRowTest : public MetaFixture {
protected:
    ChestRowTest() : MetaFixture(KIRO_ASSET_DIR) {
        auto services = Engine::Object::Create("Row Services");
        auto& currencies = services->AddComponent<CurrencyManager>();
        ServiceLocator::Current()->Register<ICurrencyManager>(&currencies);
        ServiceLocator::Current()->Register<IMiniShop>(&services->AddComponent<TestMiniShop>());
        shop = services->GetComponent<TestMiniShop>();
        coins = &AddCurrency(CurrencyType::Coin, 0);
        gems = &AddCurrency(CurrencyType::Gem, 0);
        // The unlock time counts in minutes: the countdown tests find this chest ready one hour
        // after it was added. The open-now price falls from 30 to 10 over that hour.
        tier.type = ChestType::One;
        tier.timeToUnlock = 60;
        tier.instantOpenPriceMax = 30;
        tier.instantOpenPriceMin = 10;
        tier.discardPrice = 1000;
        tier.chestSkinName = "wood";
        // The rewards point at the same currency objects that hold the balances, so two draws
        // share them. The amount of a draw therefore has to be kept apart from the item.
        tier.specificRewards = {{*coins, 50}, {*gems, 5}};
        meta.allChests = {tier};
        meta.chestSlots = 4;
        // The clock is set before the reset and before the row exists, so nothing in the setup
        // takes its time from the real device clock.
        Engine::Time::SetLocalNow(Start);
        meta.ResetToDefault();
        row = Engine::Assets::Get().InstantiateNow("meta/chests/row")->GetComponent<ChestScreenController>();
        row->Initialize(meta);
        Frames();
    }

    // Looks the view up afresh on each call, because the row may have rebuilt it since the last
    // one. A reference kept across such a change can point at the old view. The container must
    // hold at least one view, as back() on an empty list is undefined.
    ChestSlotView& Slot(int index) {
        auto views = row->AllChestSlots()[static_cast<std::size_t>(index)]
                         ->object()
                         .GetComponentsInChildren<ChestSlotView>();
        return *views.back();  // a view just rebuilt is the last child
    }
    template <class S>
    bool In(ChestSlotView& view) {
        // The cast gives null for a state of another type, and a view that has no state machine
        // yet counts as not being in the state.
        return view.Fsm() && dynamic_cast<S*>(view.Fsm()->currentState.Get());
    }
    /// The clock reads that time in the next frame (a frame moves it on by 1/60 s).
    void At(int minutes, int seconds = 0) {
        // Both arguments count from Start, not from the last call. At(59, 30) sets the clock one
        // sixtieth of a second before 10:59:30, and the frame that follows brings it to that time.
        Engine::Time::SetLocalNow(Start.AddMinutes(minutes).AddSeconds(seconds - 1.0 / 60));
        Frames();
    }
    // Fills slot 0 in the data first, then initializes the row again so that the new chest gets
    // its view; the frame lets the view's state settle.
    void AddChest() {
        meta.AddChest(tier, 0);
        row->Initialize(meta);
        Frames();
    }

    static inline const Engine::DateTime Start = Engine::DateTime::FromCivil(2030, 1, 1, 10, 0, 0);
    ChestData tier;
    CurrencyData* coins = nullptr;
    CurrencyData* gems = nullptr;
    TestMiniShop* shop = nullptr;
    ChestScreenController* row = nullptr;
};

// From a day up the text has days, hours and minutes; below that it has two parts, and under a
// minute just the seconds. 1500 minutes are 90000 s, which is 86400 + 3600, hence "1d 1h 0m" with
// the zero part kept. Time already past reads "0s".
TEST(ChestTime, TheTimeTextShowsTheTwoLargestParts) {
    const std::pair<double, const char*> cases[] = {{2 * 86400 + 3 * 3600 + 5 * 60 + 9, "2d 3h 5m"},
                                                    {1500 * 60, "1d 1h 0m"},
                                                    {3 * 3600 + 5 * 60, "3h 5m"},
                                                    {5 * 60 + 9, "5m 9s"},
                                                    {45 * 60, "45m 0s"},
                                                    {9, "9s"},
                                                    {-3, "0s"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(ChestSlotView::FormatTime(seconds), text) << seconds;
}

TEST_F(ChestRowTest, ACountdownRunsOnTheDeviceClockAndItsPriceFalls) {
    AddChest();
    auto& view = Slot(0);
    ASSERT_TRUE(In<State_Chest_Countdown>(view));
    EXPECT_TRUE(row->HasCookingChest());
    // The price runs in a straight line from maximum to minimum: halfway it is 30 - 0.5 * 20 = 20.
    // A progress beyond 1 is held at the end, so 2 still gives 10 and not a negative price.
    EXPECT_EQ(view.GetInstantOpenPrice(0), 30);
    EXPECT_EQ(view.GetInstantOpenPrice(0.5f), 20);
    EXPECT_EQ(view.GetInstantOpenPrice(2), 10);
    // A quarter of the hour has gone, which leaves 45 minutes.
    At(15);
    EXPECT_NEAR(view.UnlockLerp(), 0.25f, 1e-5f);
    EXPECT_EQ(view.timeLeftText->GetText(), "45m 0s");
    At(59, 30);
    EXPECT_EQ(view.timeLeftText->GetText(), "30s");
    // The slot is looked up again here, since the view taken at the start may no longer be the one
    // shown.
    At(60);
    EXPECT_TRUE(In<State_Chest_WaitForOpen>(Slot(0)));
    EXPECT_FALSE(row->HasCookingChest());
}

TEST_F(ChestRowTest, AClosedGameFindsTheChestReadyAndAnUnlockTimeOfZeroIsReadyAtOnce) {
    meta.AddChest(tier, 0);
    // Changed after the chest went into its slot: the row still finds it ready, so the unlock time
    // is read from the tier when the row is set up, not fixed when the chest is added.
    tier.timeToUnlock = 0;
    row->Initialize(meta);
    Frames();
    EXPECT_TRUE(In<State_Chest_WaitForOpen>(Slot(0)));
    tier.timeToUnlock = 60;
    // The chest is added at midnight and needs an hour; with the clock back at 10:00 it has long
    // been done. The clock has to return before the row is initialized, or the countdown would
    // still be running.
    Engine::Time::SetLocalNow(Start.AddMinutes(-600));  // the game was closed long ago
    meta.AddChest(tier, 1);
    Engine::Time::SetLocalNow(Start);
    row->Initialize(meta);
    Frames();
    EXPECT_TRUE(In<State_Chest_WaitForOpen>(Slot(1)));
}

TEST_F(ChestRowTest, DiscardAsksTheMiniShopForWhatIsMissingOrPaysAndEmptiesTheSlot) {
    AddChest();
    // One coin short of the price of 1000, so the shop must be asked for the difference of 1 and
    // not for the whole price.
    coins->availableAmount = 999;
    Slot(0).selectBtn->onClick.Invoke();
    auto popup = row->ChestPopupCtrl();
    ASSERT_TRUE(popup->object().ActiveSelf());
    popup->DiscardBtn()->onClick.Invoke();
    EXPECT_EQ(shop->shows, 1);
    EXPECT_EQ(shop->shownType, CurrencyType::Coin);
    EXPECT_EQ(shop->shownAmount, 1);
    // A press that cannot be paid leaves the chest in its slot and the popup open, so the player
    // can try again after buying coins.
    EXPECT_FALSE(meta.allSavedChestSlots[0].isEmpty);
    EXPECT_TRUE(popup->object().ActiveSelf());

    coins->availableAmount = 1000;
    popup->DiscardBtn()->onClick.Invoke();
    EXPECT_EQ(coins->availableAmount, 0);
    // The saved slot empties in the same call as the payment, while the view reaches its empty
    // state only after its way out has played.
    EXPECT_TRUE(meta.allSavedChestSlots[0].isEmpty);
    EXPECT_FALSE(popup->object().ActiveSelf());
    // The chest on its way out cannot be offered again.
    Slot(0).selectBtn->onClick.Invoke();
    EXPECT_FALSE(popup->object().ActiveSelf());
    Seconds(1.5f);
    EXPECT_TRUE(In<State_Chest_Empty>(Slot(0)));
}

TEST_F(ChestRowTest, OpenNowPaysTheCurrentPriceOnceAndTheRewardsArePaidOnce) {
    auto screenObj = Engine::Assets::Get().InstantiateNow("meta/chests/reward-screen");
    auto* screen = screenObj->GetComponent<ChestRewardScreenController>();
    screen->Initialize(meta);
    // The hub is what leads an opened chest to its reward screen.
    auto& hub = Engine::Object::Create("Hub")->AddComponent<RewardScreenHub>();
    hub.screen = *screen;
    ServiceLocator::Current()->Register<IMetaUI>(&hub);

    AddChest();
    // With 8 gems against a price of 29, the shop is asked for 29 - 8 = 21.
    gems->availableAmount = 8;
    Slot(0).selectBtn->onClick.Invoke();
    auto popup = row->ChestPopupCtrl();
    // A moment into the countdown the price is already 29: its whole part is taken.
    ASSERT_EQ(Slot(0).GetInstantOpenPrice(Slot(0).UnlockLerp()), 29);
    popup->InstantOpenBtn()->onClick.Invoke();
    EXPECT_EQ(shop->shownType, CurrencyType::Gem);
    EXPECT_EQ(shop->shownAmount, 21);
    gems->availableAmount = 35;
    popup->InstantOpenBtn()->onClick.Invoke();
    popup->InstantOpenBtn()->onClick.Invoke();  // the popup has gone; a second press does nothing
    // 35 - 29 = 6, so the price was taken once although the button was pressed twice.
    EXPECT_EQ(gems->availableAmount, 6);
    Seconds(0.6f);
    ASSERT_TRUE(screenObj->ActiveSelf());
    // The slot is already free while the reward screen is up and the rewards are still unpaid.
    EXPECT_TRUE(meta.allSavedChestSlots[0].isEmpty);
    ASSERT_EQ(screen->AllRewardCollectionInfo().size(), 2u);
    // A later draw of the same shared items changes nothing of this one's amounts; leaving before the
    // rewards are out still pays them, once.
    coins->rewardOutputAmount = 999;
    screen->Hide();
    screen->Hide();
    // Coins go from 0 to the 50 drawn, not to the 999 written into the shared item since, and gems
    // from 6 to 6 + 5 = 11. A second payment by the second Hide would show as 100 and 16.
    EXPECT_EQ(coins->availableAmount, 50);
    EXPECT_EQ(gems->availableAmount, 11);
}

TEST_F(ChestRowTest, ACurrencyRewardShowsItsCounterPictureUnlessItHasAnIconOfItsOwn) {
    coins->currencyIcon = Engine::Sprite("screens/hud/coin");
    auto tileObj = Engine::Assets::Get().InstantiateNow("meta/reward/tile");
    auto* tile = tileObj->GetComponent<RewardController>();
    tile->Initialize(*coins, true, 50);
    EXPECT_EQ(tile->rewardImage->GetSprite().Reference(), "screens/hud/coin");
    EXPECT_EQ(tile->rewardAmountText->GetText(), "+50");
    gems->itemIcon = Engine::Sprite("meta/icons#shard");
    gems->currencyIcon = Engine::Sprite("screens/hud/coin");
    // The same tile is set up again, so the new picture must replace the coin left from the first
    // call. With both pictures present, the item's own icon wins over the counter's.
    tile->Initialize(*gems, true, 5);
    EXPECT_EQ(tile->rewardImage->GetSprite().Reference(), "meta/icons#shard");
}

}  // namespace
}  // namespace Kiro::MetaTest

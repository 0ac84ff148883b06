// The shop's tiles, the confirm panel and the mini shop on their real templates: what an offer charges
// and grants, once; the store's answer; the mini shop's offers, time scale and slides; the grid's gaps.

#include <string>

#include "../MetaFixture.h"
#include "core/services/ServiceLocator.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestData.h"
#include "meta/chests/RewardController.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/gear/CustomizationData.h"
#include "meta/shop/ConfirmScreenController.h"
#include "meta/shop/MiniShopController.h"
#include "meta/shop/ShopItemController.h"
#include "meta/shop/ShopItemData.h"
#include "meta/shop/ShopPackContainer.h"
#include "meta/shop/ShopPackContainerSpecial.h"
#include "meta/shop/ShopPackData.h"
#include "meta/shop/ShopText.h"
#include "online/purchases/IInAppPurchase.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;
using Purchases::StoreFailureReason;
using Purchases::StoreProduct;
using ZUB::Common::ServiceLocator::ServiceLocator;

// A store that answers only when a test tells it to. The two events are public members, so a test
// plays the store's part by invoking them after the tile has asked to buy.
class FakeStore : public Engine::Component, public Purchases::IInAppPurchase {
public:
    Engine::Event<const StoreProduct&>& PurchaseSucceeded() override { return succeeded; }
    Engine::Event<const StoreProduct*, StoreFailureReason>& PurchaseFailed() override { return failed; }
    // Records the id and raises no event, so a purchase stays pending until the test invokes
    // succeeded or failed. The length of bought is the number of requests that got past the tile.
    void BuyProduct(const std::string& id) override { bought.push_back(id); }
    float GetPrice(const std::string&) override { return 1.99f; }
    std::string GetLocalizedPrice(const std::string&) override { return "1,99 €"; }
    Engine::Event<const StoreProduct&> succeeded;
    Engine::Event<const StoreProduct*, StoreFailureReason> failed;
    std::vector<std::string> bought;
};

// The confirm panel is shared by all tiles of a test, which is what lets the tests catch an
// earlier offer still being attached to it. Every balance expected below is counted from 1000
// coins and 100 gems.
class ShopTest : public MetaFixture {
protected:
    // The currency manager and the store are registered before the confirm panel is created, and
    // tests add their tiles later still, so both services can already be looked up by then.
    ShopTest() : MetaFixture(KIRO_ASSET_DIR) {
        auto services = Engine::Object::Create("Shop services");
        auto& currencies = services->AddComponent<CurrencyManager>();
        ServiceLocator::Current()->Register<ICurrencyManager>(&currencies);
        store = &services->AddComponent<FakeStore>();
        ServiceLocator::Current()->Register<Purchases::IInAppPurchase>(store);
        coins = &AddCurrency(CurrencyType::Coin, 1000);
        gems = &AddCurrency(CurrencyType::Gem, 100);
        confirm = Engine::Assets::Get()
                      .InstantiateNow("meta/shop/confirm")
                      ->GetComponent<ConfirmScreenController>();
    }
    // Every offer gets the same storeID, the one a success event must carry to count for its tile.
    // Offers that need a chest or a gear item have it set by the test afterwards.
    ShopItemData& Offer(ShopItemType type, float price, CurrencyType priceType, int output) {
        auto& item = Make<ShopItemData>();
        item.shopItemType = type;
        item.price = price;
        item.priceType = priceType;
        item.outputAmount = output;
        item.storeID = "kiro.test";
        return item;
    }
    ShopItemController& Tile(ShopItemData& item) {
        auto& tile =
            *Engine::Assets::Get().InstantiateNow("meta/shop/shop-tile")->GetComponent<ShopItemController>();
        tile.Initialize(item);
        return tile;
    }

    FakeStore* store = nullptr;
    CurrencyData *coins = nullptr, *gems = nullptr;
    ConfirmScreenController* confirm = nullptr;
};

// The fraction of the price is dropped: 150.9 takes 150 coins, and 1000 becomes 850. The second
// press of the confirm button must find nothing left to charge, or the balance would be 700.
TEST_F(ShopTest, ACoinOrGemOfferIsChargedItsWholePriceOnceAfterTheConfirmation) {
    auto& gold = Offer(ShopItemType::Gem, 150.9f, CurrencyType::Coin, 20);
    auto& tile = Tile(gold);
    tile.purchaseButton->onClick.Invoke();
    EXPECT_EQ(confirm->canvasGroup->alpha, 1);
    EXPECT_EQ(coins->availableAmount, 1000);  // nothing before the confirmation
    confirm->confirmButton->onClick.Invoke();
    confirm->confirmButton->onClick.Invoke();
    EXPECT_EQ(coins->availableAmount, 850);
    // The gems fly from the tile to their counter and are counted up when they arrive.
    EXPECT_EQ(gems->availableAmount, 100);
    // Long enough for the gems to arrive: 100 + 20 = 120.
    Seconds(1.5f);
    EXPECT_EQ(gems->availableAmount, 120);
    EXPECT_TRUE(gold.isPurchased);

    // Cancelled, then another offer bought: only the second is charged.
    auto& first = Offer(ShopItemType::Coin, 10, CurrencyType::Gem, 100);
    auto& second = Offer(ShopItemType::Coin, 30, CurrencyType::Gem, 400);
    // Both tiles exist before either is pressed, and both use the one panel. If the cancelled
    // offer stayed attached, confirming the second would charge 10 + 30 gems; the expected values
    // are 120 - 30 = 90 gems and 850 + 400 = 1250 coins.
    auto& firstTile = Tile(first);
    auto& secondTile = Tile(second);
    firstTile.purchaseButton->onClick.Invoke();
    confirm->cancelBgButton->onClick.Invoke();
    EXPECT_EQ(confirm->canvasGroup->alpha, 0);
    secondTile.purchaseButton->onClick.Invoke();
    confirm->confirmButton->onClick.Invoke();
    Seconds(1.5f);
    EXPECT_EQ(gems->availableAmount, 90);
    EXPECT_EQ(coins->availableAmount, 1250);
    EXPECT_FALSE(first.isPurchased);
}

// The shortfall is given in whole units: a price of 137.6 against 100 gems asks the mini shop for
// 37, not 38. The confirm panel must stay hidden, since there is nothing the player could confirm
// yet.
TEST_F(ShopTest, AShortBalanceOpensTheMiniShopForTheWholeDifference) {
    // Stands in for the mini shop and keeps the last request. asked starts as zero Xp, a value the
    // test doesn't expect, so a Show that is never called fails the comparison.
    struct RecordingMiniShop : Engine::Component, IMiniShop {
        bool IsActive() const override { return false; }
        void Hide() override {}
        void Show(CurrencyType type, int amount) override { asked = {type, amount}; }
        std::pair<CurrencyType, int> asked{CurrencyType::Xp, 0};
    };
    auto& miniShop = Engine::Object::Create("Mini")->AddComponent<RecordingMiniShop>();
    ServiceLocator::Current()->Register<IMiniShop>(&miniShop);
    auto& dear = Offer(ShopItemType::Coin, 137.6f, CurrencyType::Gem, 5000);
    Tile(dear).purchaseButton->onClick.Invoke();
    EXPECT_EQ(miniShop.asked, (std::pair{CurrencyType::Gem, 37}));
    EXPECT_EQ(confirm->canvasGroup->alpha, 0);
}

// The purchase goes through three steps: the press asks the store, the success event with the
// tile's own id marks it as paid, and the closing of the success screen hands out the gems. The
// test repeats or breaks off these steps to show that each payment is granted exactly once.
TEST_F(ShopTest, AStorePurchaseGrantsItsOwnProductOnceTheSuccessScreenHasClosed) {
    auto& pouch = Offer(ShopItemType::Gem, 1.99f, CurrencyType::Cash, 250);
    auto& tile = Tile(pouch);
    tile.purchaseButton->onClick.Invoke();
    tile.purchaseButton->onClick.Invoke();  // ignored while the store works
    EXPECT_EQ(store->bought, std::vector<std::string>{"kiro.test"});
    // Success events reach all listeners, so the tile has to compare the id. Nothing is granted
    // for this one, nor yet for the matching one that follows: the gems stay at 100 until the
    // screen closes.
    store->succeeded.Invoke({"kiro.other", true, 4.99, "4,99 €", "EUR"});  // someone else's product
    store->succeeded.Invoke({"kiro.test", true, 1.99, "1,99 €", "EUR"});
    EXPECT_EQ(gems->availableAmount, 100);
    events->InvokePurchaseSucceededScreenClosed();
    // The second closing finds no paid purchase waiting, so the result is 100 + 250 = 350 and not
    // 600.
    events->InvokePurchaseSucceededScreenClosed();
    Seconds(1.5f);
    EXPECT_EQ(gems->availableAmount, 350);

    // A failure grants nothing and a later press buys again.
    tile.purchaseButton->onClick.Invoke();
    // The failure may come without a product, so the tile has to cope with a null pointer and
    // still become ready for another press. That makes three requests in all: the first purchase,
    // the cancelled one and the one after it.
    store->PurchaseFailed().Invoke(nullptr, StoreFailureReason::UserCancelled);
    EXPECT_EQ(gems->availableAmount, 350);
    tile.purchaseButton->onClick.Invoke();
    EXPECT_EQ(store->bought.size(), 3u);

    // Paid, and the game quits before the success screen is closed: the gems are still handed out.
    store->succeeded.Invoke({"kiro.test", true, 1.99, "1,99 €", "EUR"});
    // Switching the tile off pays what is owed within the call: 350 + 250 = 600, with no frame in
    // between and no flying gems to wait for.
    tile.object().SetActive(false);
    EXPECT_EQ(gems->availableAmount, 600);

    // Closed while the gems are still flying: what they owe is paid at once, and only once.
    tile.object().SetActive(true);
    tile.purchaseButton->onClick.Invoke();
    store->succeeded.Invoke({"kiro.test", true, 1.99, "1,99 €", "EUR"});
    events->InvokePurchaseSucceededScreenClosed();
    // Half a second leaves the gems in flight. Switching off must settle the rest at once, 600 +
    // 250 = 850, and the wait afterwards shows that the interrupted flight doesn't add its gems a
    // second time.
    Seconds(0.5f);
    tile.object().SetActive(false);
    EXPECT_EQ(gems->availableAmount, 850);
    Seconds(1.5f);
    EXPECT_EQ(gems->availableAmount, 850);
}

// The gear needs 30 shards and has 25; the offer adds 10 for 40 gems. Payment comes at the end of
// the meter's count, so until then a cancel costs nothing and changes no shards.
TEST_F(ShopTest, GearShardsFillTheMeterBeforeTheyArePaidAndCompleteTheGearOnce) {
    auto& crown = Make<CustomizationData>();
    crown.rewardCategory = RewardCategory::Customization;
    crown.neededShards = 30;
    crown.collectedShards = 25;
    auto& shards = Offer(ShopItemType::Customization, 40, CurrencyType::Gem, 10);
    shards.outputCustomizationData = crown;
    auto& tile = Tile(shards);
    // The shop tile shows the gear on a reward tile of its own, with the shards collected so far.
    auto* onTile = tile.rewardContainer->GetComponentInChildren<RewardController>();
    ASSERT_NE(onTile, nullptr);
    EXPECT_EQ(onTile->rewardAmountText->GetText(), "25/30");

    // Cancelled during the count: nothing is confirmed, nothing paid.
    tile.purchaseButton->onClick.Invoke();
    confirm->confirmButton->onClick.Invoke();
    // After 0.8 s the tile has finished its move and the meter is counting. The two seconds after
    // the cancel would expose a count that kept running and paid at its end.
    Seconds(0.8f);
    confirm->cancelButton->onClick.Invoke();
    Seconds(2);
    EXPECT_EQ(gems->availableAmount, 100);
    EXPECT_EQ(crown.collectedShards, 25);

    // The gear's reward tile waits at the still place, moves to the other one once confirmed, and its
    // meter counts from the gear's shards up to the need, not past it; a tap anywhere ends the count.
    tile.purchaseButton->onClick.Invoke();
    auto& reward = *confirm->rewardController;
    EXPECT_EQ(reward.object().Position(), confirm->targetForStill->Position());
    EXPECT_EQ(reward.rewardAmountText->GetText(), "25/30");
    confirm->confirmButton->onClick.Invoke();
    EXPECT_EQ(gems->availableAmount, 100);  // the meter counts first
    // The move to targetForAnim is over by now but the meter still reads 25/30, so the count
    // starts after the move and not along with it.
    Seconds(0.55f);
    EXPECT_EQ(reward.object().Position(), confirm->targetForAnim->Position());
    EXPECT_EQ(reward.rewardAmountText->GetText(), "25/30");
    Seconds(0.3f);
    EXPECT_EQ(gems->availableAmount, 100);
    // The press is held for two frames before its release, so the running count gets to see it as
    // a press. The point lies near the screen's corner, as the tap needs no button under it.
    Engine::InputFeed::Get().PointerDown(0, {10, 10});
    Frames(2);
    Engine::InputFeed::Get().PointerUp(0, {10, 10});
    // The display stops at the need, 30/30 and a full meter, while the gear's data keeps the
    // surplus: 25 + 10 = 35. The tap also completes the payment, 100 - 40 = 60 gems.
    EXPECT_EQ(reward.rewardAmountText->GetText(), "30/30");
    EXPECT_FLOAT_EQ(reward.rewardMeter->fillAmount, 1);
    EXPECT_EQ(crown.collectedShards, 35);
    EXPECT_TRUE(crown.isPurchased);
    EXPECT_TRUE(onTile->rewardCompletedText->object().ActiveSelf()) << "the tile shows the gear owned";
    EXPECT_EQ(gems->availableAmount, 60);
    // The panel closes by itself a moment after the count has ended; no button is pressed for it.
    Seconds(1.1f);
    EXPECT_EQ(confirm->canvasGroup->alpha, 0);
}

TEST_F(ShopTest, TheSpecialDealShowsItsChestIdlingAndATilePerFixedRewardWithoutPrices) {
    auto& gem = Make<ItemData>();
    gem.itemIcon = Engine::Sprite("meta/gear#gem");
    auto& coin = Make<ItemData>();
    coin.itemIcon = Engine::Sprite("screens/hud/coin");
    auto& chest = Make<ChestData>();
    // The gem item appears twice with different amounts. Each entry must get a tile of its own, in
    // this order, so equal items are not added up to 157.
    chest.specificRewards = {{gem, 150}, {coin, 2000}, {gem, 7}};
    auto& item = Offer(ShopItemType::Bento, 4.99f, CurrencyType::Cash, 1);
    item.chestData = chest;
    auto& deal = Make<ShopPackData>();
    deal.allShopItems = {item};
    deal.multiplierValue = 3;
    deal.storeID = "kiro.test";

    auto shop = Engine::Assets::Get().InstantiateNow("meta/shop/shop");
    shop->SetActive(true);
    auto* special = shop->GetComponentInChildren<ShopPackContainerSpecial>();
    ASSERT_NE(special, nullptr);
    special->Initialize({}, deal);
    Frames(2);

    auto& skeleton = special->chestIcon->GetSkeleton();
    EXPECT_EQ(skeleton.SkinName(), "PackChest");
    auto* idle = special->chestIcon->AnimationState().GetCurrent(0);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->GetAnimation().Name(), "Chest_Closed_Idle");
    EXPECT_TRUE(idle->loop);

    std::vector<std::string> amounts;
    for (auto* tile : special->Container()->object().GetComponentsInChildren<ShopItemController>()) {
        amounts.push_back(tile->OutputAmountText()->GetText());
        // A tile passes without a price text or with a hidden one. ActiveInHierarchy also accepts
        // a text hidden through one of its parents.
        EXPECT_FALSE(tile->priceText && tile->priceText->object().ActiveInHierarchy());
    }
    EXPECT_EQ(amounts, (std::vector<std::string>{"150", "2000", "7"}));
    EXPECT_EQ(special->valueText->GetText(), "3x");
}

// The first offer must cover the missing amount and the second a fifth more. With 100 missing, 50
// is too small, 100 fits, 110 is below the 120 asked of the second, so 130 follows. With nothing
// missing all outputs qualify, and the list ends after three. When no output is large enough the
// list is empty.
TEST_F(ShopTest, TheMiniShopOffersWhatCoversTheMissingAmount) {
    struct Case {
        int missing;
        std::vector<int> outputs, offered;
    };
    const Case cases[] = {
        {100, {50, 100, 110, 130, 500}, {100, 130, 500}},
        {0, {50, 100, 110, 130}, {50, 100, 110}},
        {1000, {50, 1100, 1150}, {1100}},  // the second must cover 1200
        {5000, {50, 100}, {}},
    };
    for (const auto& c : cases) {
        std::vector<Engine::Ref<ShopItemData>> items;
        for (int output : c.outputs) items.push_back(Offer(ShopItemType::Coin, 1, CurrencyType::Gem, output));
        std::vector<int> offered;
        for (auto& item : MiniShopController::Offers(items, c.missing)) offered.push_back(item->outputAmount);
        EXPECT_EQ(offered, c.offered) << "missing " << c.missing;
    }
}

TEST_F(ShopTest, TheMiniShopHoldsTheGameStillAndAHideCancelsALateSlideIn) {
    auto& pack = Make<ShopPackData>();
    pack.allShopItems.push_back(Offer(ShopItemType::Coin, 50, CurrencyType::Gem, 500));
    meta.miniShopCoinPack = pack;
    auto& miniShop =
        *Engine::Assets::Get().InstantiateNow("meta/shop/mini-shop")->GetComponent<MiniShopController>();
    // The scale is set to 1 and a frame runs before the shop opens; this is the value that both
    // hides below have to bring back.
    Engine::Time::SetScale(1);
    Frames(1);
    // The pack's only offer gives 500 coins, which covers the 200 missing, so exactly one tile is
    // expected.
    miniShop.Show(CurrencyType::Coin, 200);
    Frames(1);
    EXPECT_TRUE(miniShop.IsActive());
    EXPECT_EQ(Engine::Time::Scale(), 0);
    EXPECT_EQ(miniShop.container->Children().size(), 1u);
    miniShop.Hide();  // within the slide-in's first 0.35 s
    Seconds(2);
    EXPECT_FALSE(miniShop.IsActive());
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_FALSE(miniShop.canvas->blocksRaycasts);
    EXPECT_NEAR(miniShop.canvas->alpha, 0, 1e-4);

    // Opened while the game already stands still: the scale remembered before is restored.
    Engine::Time::SetScale(0);
    Frames(1);
    // Taking over the current scale here would remember 0, and the hide would leave the game
    // frozen. The shop has to keep the earlier 1 instead.
    miniShop.Show(CurrencyType::Coin, 10);
    miniShop.Hide();
    Frames(1);
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

// Two columns of 300 leave 400 of the width of 1000, shared by the left margin, the middle gap and
// the right margin: 400 / 3 gives 133 in whole units. The two tiles fill a single row, so the
// height leaves 400 - 300 = 100, half above and half below, which is 50.
TEST_F(ShopTest, TheGridsGapsEqualItsMargins) {
    auto o = Engine::Object::Create("Pack");
    auto& rect = o->AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta({1000, 400});
    auto& grid = o->AddComponent<Engine::GridLayoutGroup>();
    grid.SetCellSize({300, 300});
    grid.SetConstraint(Engine::GridConstraint::FixedColumnCount, 2);
    auto& pack = o->AddComponent<ShopPackContainer>();
    pack.container = rect;
    pack.gridLayout = grid;
    for (int i = 0; i < 2; ++i) {
        auto child = Engine::Object::Create("Tile", o);
        child->AddComponent<Engine::RectTransform>();
    }
    pack.UpdateGridLayout();
    EXPECT_EQ(grid.Spacing().x, 133);
    EXPECT_EQ(grid.GetPadding().left, 133);
    EXPECT_EQ(grid.GetPadding().right, 133);
    EXPECT_EQ(grid.Spacing().y, 50);
}

// A float can't hold 150.9 or 1.99 exactly, so the text must be rounded to hide the stray digits.
// Whole prices get no decimal point.
TEST(ShopText, PricesAreWrittenInTheirShortestForm) {
    EXPECT_EQ(GeneralFormat(150.9f), "150.9");
    EXPECT_EQ(GeneralFormat(1.99f), "1.99");
    EXPECT_EQ(GeneralFormat(150), "150");
}

}  // namespace
}  // namespace Kiro::MetaTest

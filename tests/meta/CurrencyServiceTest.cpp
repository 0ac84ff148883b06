// The currency service: balances, announcements, the one-second count and the counters.

#include "MetaFixture.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/gear/UpgradeableCurveData.h"
#include "screens/overlay/CurrencyToastController.h"

namespace Kiro::MetaTest {

// Records the calls instead of moving anything: 1 for in and -1 for out, so a test can check which
// calls reached a counter and in what order.
class TestCounter : public UI::CurrencyToastController {
public:
    // Writes the inherited currencyType, by which the service tells one counter from another.
    void SetType(Meta::CurrencyType type) { currencyType = type; }
    void MoveIn() override { moves.push_back(1); }
    void MoveOut() override { moves.push_back(-1); }
    std::vector<int> moves;
};
REGISTER_COMPONENT(TestCounter, "Kiro.MetaTest.TestCounter");

namespace {

using namespace Kiro::Meta;

// Members are initialized in the order they are declared, so both currencies are in the meta data
// before the service component is created.
class CurrencyServiceTest : public MetaFixture {
protected:
    CurrencyServiceTest()
        : coins(AddCurrency(CurrencyType::Coin, 100)),
          gems(AddCurrency(CurrencyType::Gem, 200)),
          service(Engine::Object::Create("Currencies")->AddComponent<CurrencyManager>()),
          runner(Engine::Object::Create("Screen")->AddComponent<TestGame>()) {
        // The amount is stored with the pointer because availableAmount goes on changing; a later
        // look through the pointer would show the newest balance, not the announced one.
        events->CurrencyUpdated().Subscribe(game, 1, [this](Engine::Ref<CurrencyData> c) {
            updates.push_back({c.Get(), c->availableAmount});
        });
    }

    CurrencyData& coins;
    CurrencyData& gems;
    CurrencyManager& service;
    Engine::Component& runner;  // starts the count, as a screen would
    std::vector<std::pair<CurrencyData*, int>> updates;
};

TEST_F(CurrencyServiceTest, BalancesHaveNoBoundsAndEveryChangeIsAnnouncedOnce) {
    EXPECT_TRUE(service.HasEnough(100, CurrencyType::Coin));
    // Written straight into the data, so it adds nothing to updates; only changes made through the
    // service are announced.
    coins.availableAmount = 99;
    EXPECT_FALSE(service.HasEnough(100, CurrencyType::Coin));

    // 200 - 250 = -50: the balance is not stopped at zero.
    service.AddAmount(-250, CurrencyType::Gem);
    EXPECT_EQ(service.GetAvailableAmount(CurrencyType::Gem), -50);
    service.SetAmount(7, CurrencyType::Coin);
    // Comparing the whole list also catches a second announcement of the same change.
    EXPECT_EQ((updates), (std::vector<std::pair<CurrencyData*, int>>{{&gems, -50}, {&coins, 7}}));

    // A currency the data lacks: nothing to find, nothing to change.
    EXPECT_FALSE(service.GetCurrencyByType(CurrencyType::Cash));
    // Even a need of 0 is not met, since the currency itself is missing.
    EXPECT_FALSE(service.HasEnough(0, CurrencyType::Cash));
    service.AddAmount(5, CurrencyType::Cash);
    EXPECT_EQ(service.GetAvailableAmount(CurrencyType::Cash), 0);
    EXPECT_EQ(updates.size(), 2u);
}

TEST_F(CurrencyServiceTest, ACountTakesASecondOfRealTimeAndEndsOnItsTarget) {
    // Up, down, and up again with game time stopped; the last run ends only if the count uses
    // unscaled time.
    for (auto [from, to, scale] : {std::tuple{10, 110, 1.0f}, {110, 10, 1.0f}, {10, 110, 0.0f}}) {
        Engine::Time::SetScale(scale);
        Frames();
        // Drops what was announced before the count starts, so the sizes below measure the count
        // alone.
        updates.clear();
        auto count = runner.StartRoutine(service.AnimateValue(from, to, CurrencyType::Coin));
        Frames(62);
        EXPECT_FALSE(count.IsRunning());
        ASSERT_GE(updates.size(), 60u);
        EXPECT_LE(updates.size(), 62u);
        // Whatever rounding happens on the way, the last announced value is exactly the target.
        EXPECT_EQ(updates.back().second, to);
        EXPECT_EQ(coins.availableAmount, to);
        // Neighbours are compared in pairs, hence the start at 1. Equal values may follow each
        // other, but no step may go backwards.
        for (std::size_t i = 1; i < updates.size(); ++i)
            EXPECT_TRUE(from < to ? updates[i].second >= updates[i - 1].second
                                  : updates[i].second <= updates[i - 1].second);
    }
}

TEST_F(CurrencyServiceTest, CountersAreFoundByTheirCurrency) {
    // With no counter listed, the position falls back to the zero vector.
    EXPECT_EQ(service.GetCurrencyPos(CurrencyType::Gem), glm::vec3(0));
    service.ShowCurrency(CurrencyType::Gem);  // no counter: nothing happens

    auto gemObject = Engine::Object::Create("GemCounter");
    gemObject->SetPosition({3, 4, 0});
    auto& gemCounter = gemObject->AddComponent<TestCounter>();
    gemCounter.SetType(CurrencyType::Gem);
    auto& coinCounter = Engine::Object::Create("CoinCounter")->AddComponent<TestCounter>();
    // The coin counter comes first, so a lookup that just took the first entry would fail the gem
    // checks.
    service.allToastCtrls = {coinCounter, gemCounter};

    EXPECT_EQ(service.GetCurrencyPos(CurrencyType::Gem), glm::vec3(3, 4, 0));
    EXPECT_EQ(service.GetCurrencyTransform(CurrencyType::Gem).Get(), gemObject.Get());
    service.ShowCurrency(CurrencyType::Gem);
    service.HideCurrency(CurrencyType::Gem);
    service.HideCurrency(CurrencyType::Coin);
    // The coin counter saw only its own call, so neither gem call leaked to it.
    EXPECT_EQ(gemCounter.moves, (std::vector<int>{1, -1}));
    EXPECT_EQ(coinCounter.moves, (std::vector<int>{-1}));
}

TEST_F(CurrencyServiceTest, UpgradePricesFollowTheirCurve) {
    UpgradeableCurveData straight;
    meta.allUpgradeCurves = {straight};
    // The price runs from 10 to 110 by (level - 1) / (levels - 1): level 1 of 5 gives 0 and 10,
    // level 3 gives 2/4 and 60, level 5 gives 1 and 110.
    EXPECT_EQ(service.GetUpgradePrice(10, 110, 1, 5, UpgradeableCurveType::Linear), 10);
    EXPECT_EQ(service.GetUpgradePrice(10, 110, 3, 5, UpgradeableCurveType::Linear), 60);
    EXPECT_EQ(service.GetUpgradePrice(10, 110, 5, 5, UpgradeableCurveType::Linear), 110);
    // One level, or no curve of that type: the first price.
    EXPECT_EQ(service.GetUpgradePrice(10, 110, 1, 1, UpgradeableCurveType::Linear), 10);
    // Level 5 would cost 110 on a found curve, so 10 shows the fallback.
    EXPECT_EQ(service.GetUpgradePrice(10, 110, 5, 5, UpgradeableCurveType::EaseInOutQuad), 10);
}

}  // namespace
}  // namespace Kiro::MetaTest

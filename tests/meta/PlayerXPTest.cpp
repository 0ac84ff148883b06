// The XP needed per level and the XP service's credit and level-up.

#include "MetaFixture.h"
#include "meta/gear/UpgradeableCurveData.h"
#include "meta/progression/PlayerXPController.h"
#include "meta/progression/PlayerXPData.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;

// Gives the service one XP currency and a straight need from 100 to 1000, and records the level
// carried by each upgrade event.
class PlayerXPTest : public MetaFixture {
protected:
    PlayerXPTest() : xpCurrency(AddCurrency(CurrencyType::Xp, 0, ItemPurchaseType::None)) {
        curve.curve = Engine::Curve::Linear(0, 0, 1, 1);  // holds its end values outside 0..1
        xp.xpProgressCurve = curve;
        xp.minXP = 100;
        xp.maxXP = 1000;
        xp.currencyData = xpCurrency;
        meta.playerXPData = xp;
        events->PlayerUpgraded().Subscribe(game, 1, [this](int level) { upgrades.push_back(level); });
    }
    // Each call creates another controller, so a test calls it once and keeps the reference.
    PlayerXPController& Service() { return Engine::Object::Create("XP")->AddComponent<PlayerXPController>(); }

    CurrencyData& xpCurrency;
    UpgradeableCurveData curve;
    PlayerXPData xp;
    std::vector<int> upgrades;
};

TEST_F(PlayerXPTest, TheNeedFollowsTheCurveAndStaysAtItsEndPastTheRange) {
    // The 900 XP between minimum and maximum are spread over the level range, so level 2 adds
    // about 9 to 100. Level 150 lies past the range and keeps 1000.
    for (auto [level, need] : {std::pair{1, 100}, {2, 109}, {100, 1000}, {150, 1000}}) {
        xp.currentLevel = level;
        EXPECT_EQ(xp.GetMaxXP(), need) << "level " << level;
        // GetMaxXP also leaves its result in this field.
        EXPECT_EQ(xp.xpNeededForNextLevel, need);
    }
}

TEST_F(PlayerXPTest, CreditStopsAtTheNeedAndReachingItStartsTheNextLevelEmpty) {
    auto& service = Service();
    ASSERT_EQ(service.Data().Get(), &xp);
    struct Case {
        int before, added, after, level;
    };
    // 90 + 100 is cut to the need of 100, which starts level 2 at 0, so the surplus 90 is lost. 20
    // - 50 stops at 0 without losing a level, and 20 + 30 is plain credit.
    for (auto c : {Case{90, 100, 0, 2}, Case{10, 100, 0, 2}, Case{20, -50, 0, 1}, Case{20, 30, 50, 1}}) {
        // The cases share the data, so level, amount and recorded events are set back each time.
        xp.currentLevel = 1;
        xpCurrency.availableAmount = c.before;
        upgrades.clear();
        service.AddXP(c.added);
        EXPECT_EQ(xpCurrency.availableAmount, c.after) << c.before << " + " << c.added;
        EXPECT_EQ(xp.currentLevel, c.level);
        // A level-up is announced once, with the new level; other credit sends no upgrade.
        EXPECT_EQ(upgrades, c.level == 2 ? std::vector<int>{2} : std::vector<int>{});
    }
}

TEST_F(PlayerXPTest, ARangeOfNoLevelsKeepsTheNeedAtItsStart) {
    // Equal ends leave a range of zero length, which must not be divided by: even level 5 needs
    // just the minimum.
    xp.minLevel = xp.maxLevel = 1;
    xp.currentLevel = 5;
    EXPECT_EQ(xp.GetMaxXP(), 100);
}

TEST_F(PlayerXPTest, TheSaveRecordCarriesTheLevelAndTheCurrencysXP) {
    xp.currentLevel = 7;
    xpCurrency.availableAmount = 42;
    std::string text;
    // The XP in the record is read from the currency, not from the XP data.
    auto record = ThroughJson(xp.Save(), &text);
    EXPECT_LT(text.find("\"currentLevel\": 7"), text.find("\"currentXP\": 42"));
    // Both assets are reset, so 7 and 42 can come back only from the record.
    xp.ResetToDefault();
    xpCurrency.ResetToDefault();
    EXPECT_EQ(xp.currentLevel, 1);
    EXPECT_EQ(xpCurrency.availableAmount, 0);
    xp.Load(record);
    EXPECT_EQ(xp.currentLevel, 7);
    EXPECT_EQ(xpCurrency.availableAmount, 42);
}

}  // namespace
}  // namespace Kiro::MetaTest

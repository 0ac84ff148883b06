// The chest draw: fixed rewards, the weighted random mix, the amounts and the order of random values.

#include "MetaFixture.h"
#include "core/services/ServiceLocator.h"
#include "engine/time/Random.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/GameModifierData.h"
#include "meta/gear/CustomizationData.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;

// Checks what a chest gives, and how many random values it uses up, against small item lists that
// each test builds for itself. The helpers put gear and modifiers into the shared meta lists, the
// test sets the chest's odds and ranges, and GetRewards draws from them. A draw writes its amounts
// onto the items themselves, so the tests read rewardOutputAmount through the references they
// kept. Tests that care about randomness copy the shared source before the draw, then count or
// replay what the draw took from it.
class ChestDrawTest : public MetaFixture {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts from the same random
    // sequence whatever ran before it.
    ChestDrawTest() { Engine::Random::Seed(7); }

    CustomizationData& AddGear(RewardType rewardType, float weight = 50, int neededShards = 100) {
        auto& gear = Make<CustomizationData>();
        gear.purchaseType = ItemPurchaseType::Rewarded;
        gear.rewardCategory = RewardCategory::Customization;
        gear.rewardType = rewardType;
        gear.rewardProbability = weight;
        gear.neededShards = neededShards;
        meta.allCustomBoards.push_back(gear);
        return gear;
    }
    // Tests that need a pending modifier put this same type into allSavedGameModifiers.
    GameModifierData& AddModifier() {
        auto& modifier = Make<GameModifierData>();
        modifier.type = GameModifierType::GameModifierExtraCoins;
        modifier.purchaseType = ItemPurchaseType::Rewarded;
        modifier.rewardCategory = RewardCategory::GameModifier;
        meta.allGameModifiers.push_back(modifier);
        return modifier;
    }
    /// How many shared random values were drawn since `before` was copied.
    static int ValuesDrawnSince(Engine::RandomSource before) {
        // Steps the copy forward one value at a time until its next eight outputs equal those of
        // the shared source; the number of steps is the number of values drawn. Eight in a row
        // keep a chance match of one value from ending the search early. The comparison runs on
        // further copies, so neither source is advanced by it.
        for (int n = 0; n < 2000; ++n, before.Value()) {
            Engine::RandomSource a = before, b = Engine::Random::Shared();
            bool same = true;
            for (int i = 0; i < 8 && same; ++i) same = a.NextU32() == b.NextU32();
            if (same) return n;
        }
        // No match within 1999 steps. The largest count expected in these tests is 301.
        return -1;
    }

    ChestData chest;
};

TEST_F(ChestDrawTest, FixedRewardsAreGivenAsTheyStandWhateverElseHolds) {
    auto& coin = AddCurrency(CurrencyType::Coin);
    auto& hat = AddGear(RewardType::Sharded);
    AddModifier();
    // The pending modifier and both odds at 100 would steer a random draw; with specificRewards
    // filled they must change nothing.
    meta.allSavedGameModifiers = {{GameModifierType::GameModifierExtraCoins}};
    chest.gameModifierProbability = 100;
    chest.customizationProbability = 100;
    chest.specificRewards = {{coin, 500}, {hat, 30}};

    // A copy, not a reference, so it stays at the state before the draw.
    auto before = Engine::Random::Shared();
    auto rewards = chest.GetRewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].Get(), &coin);
    EXPECT_EQ(rewards[1].Get(), &hat);
    EXPECT_EQ(coin.rewardOutputAmount, 500);
    EXPECT_EQ(hat.rewardOutputAmount, 30);
    // Fixed rewards take nothing from the shared source, so they do not shift the draws that come
    // after them.
    EXPECT_EQ(ValuesDrawnSince(before), 0);
}

TEST_F(ChestDrawTest, AtMostOneModifierLeadsTheDrawAndNoneWhileOneIsPending) {
    auto& modifier = AddModifier();
    AddCurrency(CurrencyType::Coin);
    AddCurrency(CurrencyType::Gem);
    for (int i = 0; i < 4; ++i) AddGear(RewardType::Instant);
    chest.gameModifierProbability = 100;
    chest.minMaxCoinOutput = {10, 20};
    chest.minMaxGemOutput = {1, 5};
    // Being drawn does not make the modifier pending: only an entry in allSavedGameModifiers does,
    // so it can lead all twenty draws.
    for (int draw = 0; draw < 20; ++draw) {
        auto rewards = chest.GetRewards();
        ASSERT_EQ(rewards.size(), 3u);
        EXPECT_EQ(rewards[0].Get(), &modifier);
        EXPECT_NE(rewards[1]->rewardCategory, RewardCategory::GameModifier);
        EXPECT_NE(rewards[2]->rewardCategory, RewardCategory::GameModifier);
    }
    meta.allSavedGameModifiers = {{GameModifierType::GameModifierExtraCoins}};
    for (int draw = 0; draw < 20; ++draw)
        for (auto& item : chest.GetRewards()) EXPECT_NE(item.Get(), &modifier);

    // The limit is looked at after the whole attempt: the modifier and that attempt's item.
    meta.allSavedGameModifiers.clear();
    chest.maxNumberOfRewards = 1;
    auto rewards = chest.GetRewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].Get(), &modifier);
}

TEST_F(ChestDrawTest, ALoneCoinIsGivenOnceAndTheDrawStops) {
    auto& coin = AddCurrency(CurrencyType::Coin);
    chest.gameModifierProbability = 0;
    chest.customizationProbability = 0;  // an attempt at gear would find none and count for nothing
    chest.minMaxCoinOutput = {100, 300};
    auto before = Engine::Random::Shared();
    auto rewards = chest.GetRewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Get(), &coin);
    EXPECT_GE(coin.rewardOutputAmount, 100);
    EXPECT_LE(coin.rewardOutputAmount, 300);
    // Eligibility, gear or currency, the coin roll and the gem roll: one attempt.
    EXPECT_EQ(ValuesDrawnSince(before), 4);
}

TEST_F(ChestDrawTest, AmountsOfNothingAreNeverGivenAndTheDrawEndsAfterAHundredSuccesses) {
    auto& coin = AddCurrency(CurrencyType::Coin);
    chest.gameModifierProbability = 0;
    chest.customizationProbability = 0;
    // Each roll lies below 1 and becomes 0 as a whole number, so the coin is picked again and
    // again but never added to the rewards.
    chest.minMaxCoinOutput = {0, 0.9f};
    auto before = Engine::Random::Shared();
    EXPECT_TRUE(chest.GetRewards().empty());
    EXPECT_EQ(coin.rewardOutputAmount, 0);
    // One eligibility value for the whole draw, then three for each of the hundred attempts (gear
    // or currency, coin roll, gem roll): 301.
    EXPECT_EQ(ValuesDrawnSince(before), 1 + 100 * 3);
}

TEST_F(ChestDrawTest, GearAmountsFollowTheirRewardType) {
    struct Case {
        RewardType rewardType;
        int neededShards;
        int expected;
    };
    // The sharded piece needs only 10, so a roll of 20 to 40 is cut down to 10. The instant piece
    // gives 100, which lies outside the range and so cannot come from the roll.
    for (auto c : {Case{RewardType::Sharded, 10, 10}, Case{RewardType::Instant, 100, 100}}) {
        // Without this the second case would still find the first case's gear and could return two
        // rewards.
        meta.allCustomBoards.clear();
        auto& gear = AddGear(c.rewardType, 50, c.neededShards);
        chest.customizationProbability = 100;
        chest.gameModifierProbability = 0;
        chest.minMaxShardsOutput = {20, 40};
        auto rewards = chest.GetRewards();
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0].Get(), &gear);
        EXPECT_EQ(gear.rewardOutputAmount, c.expected);
    }
}

TEST_F(ChestDrawTest, OwnedOrWeightlessGearIsNeverPickedButALoneCurrencyAlwaysIs) {
    auto& owned = AddGear(RewardType::Instant);
    owned.isPurchased = true;
    chest.customizationProbability = 100;
    chest.gameModifierProbability = 0;
    // The odds send the draw to gear, but the only piece is owned, so nothing is left to give.
    EXPECT_TRUE(chest.GetRewards().empty());

    meta.allCustomBoards.clear();
    // Two pieces, so that there is a choice to weigh and neither can win it. The coin below has no
    // weight either, but as the only currency it is given without a weighing.
    AddGear(RewardType::Instant, 0);
    AddGear(RewardType::Instant, 0);
    auto& coin = AddCurrency(CurrencyType::Coin);
    coin.rewardProbability = 0;
    // Attempts can now go either way. One that goes to gear finds nothing and must not end the
    // draw before the coin is given.
    chest.customizationProbability = 50;
    chest.minMaxCoinOutput = {5, 5};
    for (int draw = 0; draw < 10; ++draw) {
        auto rewards = chest.GetRewards();
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0].Get(), &coin);
    }
}

TEST_F(ChestDrawTest, RandomValuesAreDrawnInTheirOrder) {
    auto& modifier = AddModifier();
    auto& coin = AddCurrency(CurrencyType::Coin);
    auto& gem = AddCurrency(CurrencyType::Gem);
    chest.gameModifierProbability = 100;
    chest.customizationProbability = 0;
    chest.minMaxCoinOutput = {100, 200};
    chest.minMaxGemOutput = {10, 20};

    // A copy of the source that the real draw will use. The steps below replay that draw by hand
    // on the copy, so they must take the same values in the same order, and GetRewards must run
    // only afterwards.
    Engine::RandomSource r = Engine::Random::Shared();
    r.Value();  // eligibility
    r.Value();  // the modifier's pick
    r.Value();  // gear or currency
    // The value is scaled to 100 and the coin holds the first 50: 0.3 gives 30 and picks the coin,
    // 0.7 gives 70 and picks the gem.
    CurrencyData& first = 100 * r.Value() < 50 ? coin : gem;
    // A currency already given is not offered again in the same draw.
    CurrencyData& second = &first == &coin ? gem : coin;
    // Both ranges are rolled for either currency, coins first. Rolling only the one that is wanted
    // would shift every value after it. The cast drops the fraction.
    auto amountOf = [&](CurrencyData& c) {
        float coins = r.Range(100.0f, 200.0f);
        float gems = r.Range(10.0f, 20.0f);
        return static_cast<int>(&c == &coin ? coins : gems);
    };
    // Must stay ahead of the next r.Value(), since each call moves the copy on by two values.
    int firstAmount = amountOf(first);
    r.Value();  // gear or currency; a lone currency needs no pick
    int secondAmount = amountOf(second);

    auto rewards = chest.GetRewards();
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].Get(), &modifier);
    EXPECT_EQ(modifier.rewardOutputAmount, 100);  // an instant item's value
    EXPECT_EQ(rewards[1].Get(), &first);
    EXPECT_EQ(rewards[2].Get(), &second);
    EXPECT_EQ(first.rewardOutputAmount, firstAmount);
    EXPECT_EQ(second.rewardOutputAmount, secondAmount);
}

TEST_F(ChestDrawTest, AveragesDropTheirFractions) {
    chest.minMaxCoinOutput = {100, 251};
    chest.minMaxShardsOutput = {-3, 0};
    // (100 + 251) / 2 is 175.5 and gives 175. Below, -1.5 gives -1 and not -2: the fraction is
    // dropped towards zero.
    EXPECT_EQ(chest.GetAverageCoinOutput(), 175);
    EXPECT_EQ(chest.GetAverageShardsOutput(), -1);
}

TEST_F(ChestDrawTest, WithoutTheGameTheRandomDrawGivesNothing) {
    AddCurrency(CurrencyType::Coin);
    // Initialising the locator again leaves the draw without a game controller. It then logs that
    // and returns an empty list.
    ZUB::Common::ServiceLocator::ServiceLocator::Initialize();
    EXPECT_TRUE(chest.GetRewards().empty());
    EXPECT_TRUE(LoggedContaining("Game Controller missing"));
}

}  // namespace
}  // namespace Kiro::MetaTest

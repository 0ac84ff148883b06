// The run tally: the chest ladder's thresholds, the multiplier's rounding, the fridge, the events'
// order, and what a run start resets.

#include "core/game/CoreFixture.h"
#include "world/level/ILevel.h"

namespace Kiro::CoreTest {
namespace {

using Meta::GameModifierType;

class LevelCollectorTest : public CoreFixture {
protected:
    // The services are already running when a test body begins, so ladders and modifiers are added
    // afterwards, and most tests then call Initialize() to begin from a fresh tally.
    LevelCollectorTest() {
        Start();
        collector->ChestAdded().Subscribe(collector, 1, [this] {
            // Listeners see the new chest while the index still names it.
            seenAtChest.emplace_back(collector->CollectedChests().size(), collector->CurrentChestIndex());
        });
    }
    std::vector<std::pair<std::size_t, int>> seenAtChest;
};

TEST_F(LevelCollectorTest, TheLadderIsClimbedOneChestPerAdditionAtExactlyEachNeed) {
    // Each need counts from the chest before it, not from zero: the chests come at 10, at 10 + 20
    // = 30 and at 30 + 30 = 60 ingredients in total.
    Ladder({10, 20, 30});
    collector->Initialize();
    collector->AddCollectedIngredient(9);
    EXPECT_EQ(collector->CurrentChestIndex(), 0);
    collector->AddCollectedIngredient(1);  // 10, not 11
    EXPECT_EQ(collector->CurrentChestIndex(), 1);
    collector->AddCollectedIngredient(19);
    EXPECT_EQ(collector->CurrentChestIndex(), 1);
    collector->AddCollectedIngredient(1);  // 30
    EXPECT_EQ(collector->CurrentChestIndex(), 2);
    collector->AddCollectedIngredient(30);  // 60
    EXPECT_EQ(collector->CurrentChestIndex(), 3);
    collector->AddCollectedIngredient(1000);  // no fourth to look for
    EXPECT_EQ(collector->CurrentChestIndex(), 3);
    ASSERT_EQ(collector->CollectedChests().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(collector->CollectedChests()[i], meta->allChests[i]);
    EXPECT_EQ(seenAtChest, (std::vector<std::pair<std::size_t, int>>{{1, 0}, {2, 1}, {3, 2}}));
}

TEST_F(LevelCollectorTest, AnAdditionCrossingTwoNeedsEarnsOneChestAndTheNextFollowsLater) {
    Ladder({10, 20});
    collector->Initialize();
    // 35 is past both totals, 10 and 30, yet one call climbs one step at most. The check runs on
    // every addition, so even adding 0 afterwards earns the second chest.
    collector->AddCollectedIngredient(35);
    EXPECT_EQ(collector->CurrentChestIndex(), 1);
    collector->AddCollectedIngredient(0);  // 35 - 10 is already 20 or more
    EXPECT_EQ(collector->CurrentChestIndex(), 2);
}

TEST_F(LevelCollectorTest, AHoleInTheLadderOrNoLadderEarnsNothingAndCrashesNothing) {
    // An entry without an asset has no need to compare with. The ingredients must still be
    // counted, so 1000 is expected in the tally with no chest earned.
    meta->allChests.push_back(nullptr);
    collector->Initialize();
    collector->AddCollectedIngredient(1000);
    EXPECT_EQ(collector->CollectedIngredients(), 1000);
    EXPECT_TRUE(collector->CollectedChests().empty());
}

TEST_F(LevelCollectorTest, APickupCountsTheMultipliedAmountRoundedUpInTheTallyAndTheFridge) {
    struct Case {
        float multiplier;
        int amount, counted;
    };
    // Rounding goes up and not to the nearest: 1.2 x 1 = 1.2 counts as 2, and 1.5 x 3 = 4.5 counts
    // as 5. Whole products such as 2 x 3 = 6 stay as they are.
    for (Case c : {Case{1, 3, 3}, Case{2, 3, 6}, Case{1.2f, 1, 2}, Case{1.5f, 3, 5}}) {
        // Brings the tally and the ingredient's collectedAmount back to 0 for each case. It also
        // sets the multiplier anew, so the case's own multiplier has to be set after it.
        collector->Initialize();
        auto tuna = fridge->allIngredients[0];
        tuna->availableAmount = 100;
        collector->SetCollectedMultiplier(c.multiplier);
        int updates = 0;
        collector->UpdatedData().Subscribe(collector, 2, [&] { ++updates; });
        events->InvokePlayerIngredientAdded(tuna, c.amount);
        // The handler refers to `updates`, a local of this pass of the loop, so it must be gone
        // before the pass ends. Otherwise the next pickup would write to a dead variable.
        collector->UpdatedData().Unsubscribe(collector, 2);
        EXPECT_EQ(collector->CollectedIngredients(), c.counted) << c.multiplier << " x " << c.amount;
        EXPECT_EQ(tuna->availableAmount, 100 + c.counted);
        EXPECT_EQ(tuna->collectedAmount, c.counted);
        EXPECT_EQ(updates, 2);  // once by the count, once by the pickup
    }
}

TEST_F(LevelCollectorTest, ARunStartResetsTheTallyAndAppliesTheFirstPendingExtraIngredientsModifier) {
    Ladder({5});
    Modifier(GameModifierType::GameModifierExtraIngredients).extraIngredientsScoreMultiplier = 3;
    // The tally is moved off its starting values first, with 7 ingredients against a need of 5, so
    // that the zeros checked below can be put down to the run start.
    collector->AddCollectedIngredient(7);
    collector->AddXPScore(4);
    collector->AddCoinScore(2);
    collector->AddGemScore(1);
    collector->AddRevive();
    collector->SetIsShieldBoosterSelected(true);
    collector->SetTotalDistance(50);
    fridge->allIngredients[1]->collectedAmount = 9;
    // The pending entry names just a type. The multiplier 3 comes from the asset of the same type
    // made above.
    meta->allSavedGameModifiers = {{GameModifierType::GameModifierExtraIngredients}};

    events->InvokeLevelStarted();
    EXPECT_TRUE(Said("LEVEL COLLECTOR: Level restarted now"));
    EXPECT_EQ(collector->CollectedIngredients(), 0);
    EXPECT_EQ(collector->CollectedXP(), 0);
    EXPECT_EQ(collector->CollectedCoinScore(), 0);
    EXPECT_EQ(collector->CollectedGemScore(), 0);
    EXPECT_EQ(collector->ReviveCounter(), 0);
    EXPECT_EQ(collector->CurrentChestIndex(), 0);
    EXPECT_TRUE(collector->CollectedChests().empty());
    EXPECT_FALSE(collector->IsShieldBoosterSelected());
    EXPECT_EQ(collector->TotalDistance(), 0);
    // Goes the other way from the rest: a run start sets this flag instead of clearing it.
    EXPECT_TRUE(collector->PlayedLevel());
    EXPECT_EQ(fridge->allIngredients[1]->collectedAmount, 0);
    EXPECT_FLOAT_EQ(collector->CollectedMultiplier(), 3);

    // Only the first pending modifier counts; another in front of it turns the multiplier off.
    meta->allSavedGameModifiers = {{GameModifierType::GameModifierExtraXP},
                                   {GameModifierType::GameModifierExtraIngredients}};
    // The 3 from the run before must not linger: with extra XP in front, the multiplier is worked
    // out again and ends at 1.
    collector->Initialize();
    EXPECT_FLOAT_EQ(collector->CollectedMultiplier(), 1);
    // The booster's 2 and back to 1 wins over the modifier's value.
    meta->allSavedGameModifiers = {{GameModifierType::GameModifierExtraIngredients}};
    collector->Initialize();
    // The modifier has set 3 by now. The setter simply replaces it, first with 2 and then with 1,
    // and nothing brings the 3 back when the booster ends.
    collector->SetCollectedMultiplier(2);
    collector->SetCollectedMultiplier(1);
    EXPECT_FLOAT_EQ(collector->CollectedMultiplier(), 1);
}

TEST_F(LevelCollectorTest, APendingModifierWithoutAnAssetLeavesTheMultiplierAtOne) {
    // No Modifier() call here, so the search for an asset of the pending type finds nothing and
    // the neutral 1 has to remain.
    meta->allSavedGameModifiers = {{GameModifierType::GameModifierExtraIngredients}};
    collector->Initialize();
    EXPECT_FLOAT_EQ(collector->CollectedMultiplier(), 1);
}

TEST_F(LevelCollectorTest, SegmentNamesDropTheirInstanceSuffix) {
    // The name is cut at the opening bracket. Without a bracket it is returned whole, and with one
    // at the very start nothing is left.
    EXPECT_EQ(Game::LevelCollector::SegmentName("Reef_03(Clone)"), "Reef_03");
    EXPECT_EQ(Game::LevelCollector::SegmentName("Reef_03"), "Reef_03");
    EXPECT_EQ(Game::LevelCollector::SegmentName("(odd)"), "");
}

TEST_F(LevelCollectorTest, SavingKeepsOnlyTheCountAndLoadingRecomputesNoChests) {
    Ladder({1});
    collector->AddCollectedIngredient(4);
    auto saved = collector->Save();
    EXPECT_EQ(saved.collectedIngredients, 4);
    // Empties the tally, so the 4 found after loading can only come from the saved data.
    collector->Initialize();
    int updates = 0;
    collector->UpdatedData().Subscribe(collector, 3, [&] { ++updates; });
    collector->Load(saved);
    EXPECT_EQ(collector->CollectedIngredients(), 4);
    // 4 is more than the need of 1, yet the index stays at 0: loading restores the count without
    // running the chest check that an addition makes.
    EXPECT_EQ(collector->CurrentChestIndex(), 0);
    EXPECT_EQ(updates, 1);
}

class CollectorTestLevel : public Engine::Component, public Level::ILevel {
public:
    float CurrentTotalDistance() override { return 1234.5f; }
};
REGISTER_COMPONENT(CollectorTestLevel, "Kiro.CoreTest.CollectorTestLevel");

TEST_F(LevelCollectorTest, LeavingTheRunTakesTheLevelsDistanceWhenThereIsALevel) {
    events->InvokeGoToMetaPressed();  // no level: nothing to take
    EXPECT_EQ(collector->TotalDistance(), 0);
    // The level is registered long after the collector started, and the second event still finds
    // it. The collector therefore has to look the level up when the event arrives and accept that
    // there may be none.
    auto& level = services->AddComponent<CollectorTestLevel>();
    ZUB::Common::ServiceLocator::ServiceLocator::Current()->Register<Level::ILevel>(&level);
    events->InvokeGoToMetaPressed();
    EXPECT_FLOAT_EQ(collector->TotalDistance(), 1234.5f);
}

TEST_F(LevelCollectorTest, PlayTimeRunsOnRealTime) {
    // Play time has been running since the fixture's Start(), so it is set back to zero before the
    // second is measured. The tolerance of 0.02 is a little more than one frame at 60 frames per
    // second.
    collector->Initialize();
    Seconds(1);
    EXPECT_NEAR(collector->CurrentPlayTime(), 1.0f, 0.02f);
}

}  // namespace
}  // namespace Kiro::CoreTest

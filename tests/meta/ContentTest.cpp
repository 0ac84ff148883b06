// The economy's content loads whole, draws soundly, and faults the field lists cannot see are refused
// with their file and line.

#include <algorithm>
#include <set>

#include "MetaFixture.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/GameModifierData.h"
#include "meta/fridge/FridgeData.h"
#include "meta/gear/CharacterData.h"
#include "meta/gear/CustomizationData.h"
#include "meta/progression/PlayerXPData.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;

// Runs the economy's real content through the same chest draws the game uses, and checks that
// broken content is refused on loading. The first fixture loads from the asset folder: a test
// fetches the MetaData, hands it to the game, resets it, and only then opens chests. The loaded
// items are shared, and both the draws and the tests write amounts, shards and ownership onto
// them. The second fixture points at the test's own assets and reads the field, line and file out
// of the error that a load throws.
class EconomyContentTest : public MetaFixture {
protected:
    EconomyContentTest() : MetaFixture(KIRO_ASSET_DIR) {}
};

TEST_F(EconomyContentTest, TheEconomyLoadsAndEveryTierDrawsSoundly) {
    auto& content = Engine::Assets::Get().Data<MetaData>("meta/meta");
    // The draw finds its candidates through the game, so the loaded content has to be in place
    // before the first GetRewards.
    game->meta = content;
    ASSERT_EQ(content.allChests.size(), 10u);
    content.ResetToDefault();
    for (auto& currency : content.allCurrencies) currency->ResetToDefault();
    EXPECT_GT(content.playerXPData->GetMaxXP(), 0);

    for (auto& chest : content.allChests) {
        for (int draw = 0; draw < 50; ++draw) {
            auto rewards = chest->GetRewards();
            ASSERT_FALSE(rewards.empty()) << chest->chestName;
            // The limit is checked after a whole attempt, and an attempt can add a modifier as
            // well as its item, so a draw may end one above the limit.
            EXPECT_LE(rewards.size(), static_cast<std::size_t>(chest->maxNumberOfRewards + 1));
            for (auto& item : rewards) EXPECT_GT(item->rewardOutputAmount, 0) << item->itemName;
        }
    }

    // The first tier, the least a run can earn, unlocks a piece of gear within three runs.
    bool unlocks = false;
    // Only the tier's fixed rewards count, and each entry by itself. As gives null for anything
    // but gear. A piece that needs 30 shards passes if the chest gives at least 10.
    for (auto& reward : content.allChests[0]->specificRewards)
        if (auto gear = reward.itemData.As<CustomizationData>())
            unlocks = unlocks || 3 * reward.outputAmount >= gear->neededShards;
    EXPECT_TRUE(unlocks);
}

// Everything but the shop's own gear is earned by playing: owned from the start, priced in coins or
// gems (which runs and chests give), or drawn from the chests that runs earn, whose shards a player
// collects until the piece unlocks.
TEST_F(EconomyContentTest, EverythingButTheShopsOwnGearIsEarnedWithoutMoney) {
    auto& content = Engine::Assets::Get().Data<MetaData>("meta/meta");
    game->meta = content;
    content.ResetToDefault();
    std::vector<Engine::Ref<ItemData>> items;
    for (auto category : {CustomizationCategory::Head, CustomizationCategory::UpperBody,
                          CustomizationCategory::LowerBody, CustomizationCategory::Board})
        for (auto& gear : content.GearList(category)) {
            // Ownership has to start from its default, or a piece marked as purchased earlier
            // would pass without being earned.
            gear->ResetToDefault();
            items.emplace_back(gear);
        }
    for (auto& character : content.allCharacters) items.emplace_back(character);

    bool coinsAndGemsAreDrawn = true;
    for (auto type : {CurrencyType::Coin, CurrencyType::Gem}) {
        auto currency =
            std::ranges::find_if(content.allCurrencies, [&](auto& c) { return c->currencyType == type; });
        // The order matters: a currency that was not found stops the chain before the iterator is
        // dereferenced.
        coinsAndGemsAreDrawn = coinsAndGemsAreDrawn && currency != content.allCurrencies.end() &&
                               (*currency)->purchaseType == ItemPurchaseType::Rewarded &&
                               (*currency)->rewardProbability > 0;
    }
    EXPECT_TRUE(coinsAndGemsAreDrawn);
    for (auto& item : items) {
        switch (item->purchaseType) {
            case ItemPurchaseType::Currency:
                ASSERT_TRUE(item->currencyData) << item->itemName;
                EXPECT_TRUE(item->currencyData->currencyType == CurrencyType::Coin ||
                            item->currencyData->currencyType == CurrencyType::Gem)
                    << item->itemName;
                EXPECT_GT(item->price, 0) << item->itemName;
                break;
            case ItemPurchaseType::None:
                // With no way of getting the item, it has to be owned from the start.
                EXPECT_TRUE(item->isPurchasedDefault) << item->itemName;
                break;
            // Rewarded items are proved below by opening chests; the shop's own gear is the
            // exception this test allows.
            case ItemPurchaseType::Rewarded:
            case ItemPurchaseType::Shop:
                break;
        }
    }

    // Open the chests runs earn, the second tier up to the tenth in turn, claiming what each gives.
    std::set<GameModifierType> modifiersWon;
    int opened = 0;
    // True while some rewarded item is not yet owned or some rewarded modifier has not yet turned
    // up. Modifiers need no shards here: one appearance is enough.
    auto locked = [&] {
        for (auto& item : items)
            if (item->purchaseType == ItemPurchaseType::Rewarded && !item->isPurchased) return true;
        for (auto& modifier : content.allGameModifiers)
            if (modifier->purchaseType == ItemPurchaseType::Rewarded &&
                !modifiersWon.contains(modifier->type))
                return true;
        return false;
    };
    // The cap of 1000 ends the loop when something can never be drawn; the checks after it then
    // name the item.
    for (; opened < 1000 && locked(); ++opened) {
        // With ten chests the index runs 1 to 9 and starts over: chest 0 opens index 1, chest 8
        // opens index 9, chest 9 opens index 1 again. Index 0, the first tier, is left out.
        auto& chest = content.allChests[1 + opened % (content.allChests.size() - 1)];
        for (auto& reward : chest->GetRewards()) {
            if (auto modifier = reward.As<GameModifierData>()) modifiersWon.insert(modifier->type);
            if (reward->rewardCategory != RewardCategory::Customization) continue;
            // The amount belongs to the draw just made and is overwritten when the item is drawn
            // again, so it is added up before the next chest is opened.
            reward->collectedShards += reward->rewardOutputAmount;
            // An owned piece is no longer picked, which leaves later draws to the pieces still
            // locked.
            if (reward->collectedShards >= reward->neededShards) reward->isPurchased = true;
        }
    }
    for (auto& item : items)
        if (item->purchaseType == ItemPurchaseType::Rewarded)
            EXPECT_TRUE(item->isPurchased) << item->itemName << " after " << opened << " chests";
    for (auto& modifier : content.allGameModifiers)
        if (modifier->purchaseType == ItemPurchaseType::Rewarded)
            EXPECT_TRUE(modifiersWon.contains(modifier->type)) << modifier->itemName;
    // Resets the loaded gear after the shards and ownership gathered above. Characters are passed
    // over, since As gives null for them.
    for (auto& item : items)
        if (auto gear = item.As<CustomizationData>()) gear->ResetToDefault();
}

class BrokenEconomyContentTest : public MetaFixture {
protected:
    BrokenEconomyContentTest() : MetaFixture(KIRO_TEST_DIR "/meta/assets") {}
};

TEST_F(BrokenEconomyContentTest, WhatWouldFailLaterIsRefusedAtItsLine) {
    struct Case {
        const char* path;
        const char* field;
        int line;
    };
    // Each case names the asset, the field at fault and the line the error must point to.
    for (auto c : {Case{"test/xp-no-range", "maxLevel", 3}, Case{"test/fridge-hole", "allIngredients", 3}}) {
        try {
            // Loaded through the common base type, so one call serves assets of different kinds.
            Engine::Assets::Get().Data<Engine::DataAsset>(c.path);
            // Reached only if the load did not throw. It records a failure and lets the next case
            // run.
            ADD_FAILURE() << c.path << " loaded";
        } catch (const Engine::ContentError& e) {
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_EQ(e.Line(), c.line) << e.what();
            // The case's path has no root folder or file ending, so it is looked for inside the
            // reported file name instead of compared whole.
            EXPECT_NE(e.File().find(c.path), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace Kiro::MetaTest

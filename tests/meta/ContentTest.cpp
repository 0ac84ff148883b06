// The economy's content loads whole, draws soundly, and faults the field lists cannot see are refused
// with their file and line.

#include "MetaFixture.h"
#include "meta/chests/ChestData.h"
#include "meta/fridge/FridgeData.h"
#include "meta/gear/CustomizationData.h"
#include "meta/progression/PlayerXPData.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;

class EconomyContentTest : public MetaFixture {
protected:
    EconomyContentTest() : MetaFixture(KIRO_ASSET_DIR) {}
};

TEST_F(EconomyContentTest, TheEconomyLoadsAndEveryTierDrawsSoundly) {
    auto& content = Engine::Assets::Get().Data<MetaData>("meta/meta");
    game->meta = content;
    ASSERT_EQ(content.allChests.size(), 10u);
    content.ResetToDefault();
    for (auto& currency : content.allCurrencies) currency->ResetToDefault();
    EXPECT_GT(content.playerXPData->GetMaxXP(), 0);

    for (auto& chest : content.allChests) {
        for (int draw = 0; draw < 50; ++draw) {
            auto rewards = chest->GetRewards();
            ASSERT_FALSE(rewards.empty()) << chest->chestName;
            EXPECT_LE(rewards.size(), static_cast<std::size_t>(chest->maxNumberOfRewards + 1));
            for (auto& item : rewards) EXPECT_GT(item->rewardOutputAmount, 0) << item->itemName;
        }
    }

    // The first tier, the least a run can earn, unlocks a piece of gear within three runs.
    bool unlocks = false;
    for (auto& reward : content.allChests[0]->specificRewards)
        if (auto gear = reward.itemData.As<CustomizationData>())
            unlocks = unlocks || 3 * reward.outputAmount >= gear->neededShards;
    EXPECT_TRUE(unlocks);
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
    for (auto c : {Case{"test/xp-no-range", "maxLevel", 3}, Case{"test/fridge-hole", "allIngredients", 3}}) {
        try {
            Engine::Assets::Get().Data<Engine::DataAsset>(c.path);
            ADD_FAILURE() << c.path << " loaded";
        } catch (const Engine::ContentError& e) {
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_EQ(e.Line(), c.line) << e.what();
            EXPECT_NE(e.File().find(c.path), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace Kiro::MetaTest

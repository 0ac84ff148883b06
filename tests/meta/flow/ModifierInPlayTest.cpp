// A run uses up only the modifier it was played with; one won during the run waits for the next.

#include <gtest/gtest.h>

#include <vector>

#include "meta/economy/MetaData.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;
using Type = GameModifierType;

// Every case runs the same order: fill the saved list, mark, append the winnings, use up. The mark
// has to precede the winnings, because a run started with an empty list must keep its win: nothing
// at the start plus ExtraBoosters leaves ExtraBoosters.
TEST(ModifierInPlay, OnlyTheModifierTheRunPlayedWithIsUsedUp) {
    struct Case {
        std::vector<Type> atStart, wonInRun, left;
    };
    // With ExtraCoins and ExtraXP saved, the front one is spent and ExtraXP stays.
    const Case cases[] = {
        {{}, {}, {}},
        {{Type::GameModifierExtraCoins}, {}, {}},
        {{Type::GameModifierExtraCoins, Type::GameModifierExtraXP}, {}, {Type::GameModifierExtraXP}},
        {{}, {Type::GameModifierExtraBoosters}, {Type::GameModifierExtraBoosters}},
        {{Type::GameModifierExtraCoins}, {Type::GameModifierExtraXP}, {Type::GameModifierExtraXP}},
    };
    for (const auto& c : cases) {
        MetaData meta;
        for (auto t : c.atStart) meta.allSavedGameModifiers.push_back({t});
        meta.MarkModifierInPlay();
        for (auto t : c.wonInRun) meta.allSavedGameModifiers.push_back({t});
        meta.UseUpModifierInPlay();
        std::vector<Type> left;
        for (auto& record : meta.allSavedGameModifiers) left.push_back(record.type);
        EXPECT_EQ(left, c.left);
        // The mark returns to None even when no modifier was in play.
        EXPECT_EQ(meta.modifierInPlay, Type::None);
    }
}

}  // namespace
}  // namespace Kiro::MetaTest

/*
 * Draws a chest's rewards, either from its fixed list or at random from the meta data's rewarded
 * items. A random draw fills three pools, then loops: each attempt may pick a game modifier and
 * then gear or a currency, by weight. AddCollectedReward sets the amount and moves the item from
 * its pool to the result. The pools and the result are members, so each random draw replaces the
 * state of the one before.
 */
#include "meta/chests/ChestData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/device/Log.h"
#include "engine/time/Random.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/GameModifierData.h"
#include "meta/economy/MetaData.h"
#include "meta/gear/CustomizationData.h"

namespace Kiro::Meta {

REGISTER_DATA(ChestData, "Kiro.Meta.ChestData");

namespace {

// Bounds the loop in GetRewards: an attempt that finds nothing is used up too, so pools that can't
// yield an item still let it end.
constexpr int MaxAttempts = 101;
constexpr int MaxSuccesses = 100;

/// Truncation toward zero, kept inside the whole numbers (content may hold any range).
int WholePart(float v) {
    // Converting NaN or an out-of-range float to int is undefined, hence this test and the clamp
    // below. For values in range, 7.9 gives 7 and -7.9 gives -7.
    if (std::isnan(v)) return 0;
    constexpr auto lo = static_cast<float>(std::numeric_limits<int>::min());
    constexpr auto hi = 2147483520.0f;  // the largest float below 2^31
    return static_cast<int>(std::clamp(v, lo, hi));
}

// Null when there is no service locator, no game service or no meta data; GetRewards then gives an
// empty list.
MetaData* FindMetaData() {
    auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
    if (!registry || !registry->HasService<Game::IGame>()) return nullptr;
    auto game = registry->Get<Game::IGame>();
    return game ? game->MetaData().Get() : nullptr;
}

template <class T>
void AddRewarded(std::vector<Engine::Ref<T>>& pool, const std::vector<Engine::Ref<T>>& list) {
    // Empty references are left out here, and the draw's steps rely on it: they read pool items
    // without testing them.
    for (auto& item : list)
        if (item && item->purchaseType == ItemPurchaseType::Rewarded) pool.push_back(item);
}

}  // namespace

void SpecificRewardData::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(itemData));
    fields.Optional(FIELD(outputAmount));
}

void ChestData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(type));
    fields.Optional(FIELD(chestIcon));
    fields.Optional(FIELD(chestName));
    fields.Optional(FIELD(chestSkinName));
    fields.Optional(FIELD(timeToUnlock));
    fields.Optional(FIELD(ingredientsNeeded));
    fields.Optional(FIELD(instantOpenPriceMin));
    fields.Optional(FIELD(instantOpenPriceMax));
    fields.Optional(FIELD(discardPrice));
    fields.Optional(FIELD(customizationProbability));
    fields.Optional(FIELD(gameModifierProbability));
    fields.Optional(FIELD(specificRewards));
    fields.Optional(FIELD(maxNumberOfRewards));
    fields.Optional(FIELD(minMaxShardsOutput));
    fields.Optional(FIELD(minMaxCoinOutput));
    fields.Optional(FIELD(minMaxGemOutput));
    fields.State(FIELD(totalCollectedRewardValue));
    fields.State(FIELD(allCollectedRewards));
    fields.State(FIELD(allCurrencyRewards));
    fields.State(FIELD(allCustomizationRewards));
    fields.State(FIELD(allGameModifierRewards));
}

std::vector<Engine::Ref<ItemData>> ChestData::GetRewards() {
    // Fixed rewards need no meta data and leave the state of the last random draw as it was.
    if (!specificRewards.empty()) {
        std::vector<Engine::Ref<ItemData>> fixed;
        for (auto& reward : specificRewards) {
            if (!reward.itemData) continue;  // refused by the content check
            reward.itemData->rewardOutputAmount = reward.outputAmount;
            fixed.push_back(reward.itemData);
        }
        return fixed;
    }
    MetaData* metaData = FindMetaData();
    if (!metaData) {
        Engine::Log::Warning("Game Controller missing");
        return {};
    }
    ResetValuesAndGatherRewards(*metaData);

    // Rolled once, before the loop, so the chance doesn't grow with the number of attempts. A
    // saved modifier rules out another.
    bool eligible =
        Engine::Random::Value() <= gameModifierProbability / 100 && metaData->allSavedGameModifiers.empty();
    int successes = 0;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        if (eligible && !allGameModifierRewards.empty()) {
            bool hasModifier =
                std::any_of(allCollectedRewards.begin(), allCollectedRewards.end(),
                            [](auto& r) { return r->rewardCategory == RewardCategory::GameModifier; });
            // With a modifier already drawn, the pool is emptied and this attempt ends; later
            // attempts skip the block. For example, attempt 0 takes a modifier and a currency,
            // attempt 1 only clears the pool, and attempt 2 can draw the third item.
            if (hasModifier) {
                allGameModifierRewards.clear();
                continue;
            }
            auto modifier = GetRewardByProbability(allGameModifierRewards);
            if (!TryCollectReward("GameModifier", modifier, allGameModifierRewards)) continue;
        }
        bool collected;
        if (Engine::Random::Value() <= customizationProbability / 100)
            collected = TryCollectReward("Customization", GetCustomizationReward(allCustomizationRewards),
                                         allCustomizationRewards);
        else
            collected =
                TryCollectReward("consumable", GetCurrencyReward(allCurrencyRewards), allCurrencyRewards);
        // Comes from an empty pool, gear that is all owned, or a roll that matched no weight. The
        // next attempt rolls again between gear and currency.
        if (!collected) continue;
        ++successes;
        bool nothingLeft = allCurrencyRewards.empty() && allCustomizationRewards.empty() && !eligible;
        if (nothingLeft || static_cast<int>(allCollectedRewards.size()) >= maxNumberOfRewards ||
            successes == MaxSuccesses)
            break;
    }
    return allCollectedRewards;
}

void ChestData::ResetValuesAndGatherRewards(const MetaData& metaData) {
    totalCollectedRewardValue = 0;
    allCollectedRewards = {};
    allCurrencyRewards = {};
    allCustomizationRewards = {};
    allGameModifierRewards = {};
    AddRewarded(allCurrencyRewards, metaData.allCurrencies);
    AddRewarded(allCustomizationRewards, metaData.allCustomHeads);
    AddRewarded(allCustomizationRewards, metaData.allCustomUpperBodies);
    AddRewarded(allCustomizationRewards, metaData.allCustomLowerBodies);
    AddRewarded(allCustomizationRewards, metaData.allCustomBoards);
    AddRewarded(allGameModifierRewards, metaData.allGameModifiers);
}

// A range of 10 to 25 sums to 35 and gives 17.
int ChestData::GetAverageCoinOutput() const { return WholePart(minMaxCoinOutput.x + minMaxCoinOutput.y) / 2; }

int ChestData::GetAverageShardsOutput() const {
    return WholePart(minMaxShardsOutput.x + minMaxShardsOutput.y) / 2;
}

// These template bodies are visible only in this source file, so a call from elsewhere links only
// for types that are instantiated here.
template <class T>
Engine::Ref<T> ChestData::GetCustomizationReward(const std::vector<Engine::Ref<T>>& pool) {
    if (pool.empty()) return nullptr;
    std::vector<Engine::Ref<T>> notOwned;
    for (auto& item : pool)
        if (!item->isPurchased) notOwned.push_back(item);
    // When everything is owned the list is empty and the result is null.
    return GetRewardByProbability(notOwned);
}

template <class T>
Engine::Ref<T> ChestData::GetCurrencyReward(const std::vector<Engine::Ref<T>>& pool) {
    if (pool.empty()) return nullptr;
    // A lone currency is returned whatever its weight, even zero, and without using a random
    // number.
    if (pool.size() == 1) return pool.front();
    return GetRewardByProbability(pool);
}

template <class T>
bool ChestData::TryCollectReward(std::string_view, Engine::Ref<T> item, std::vector<Engine::Ref<T>>& pool) {
    if (!item) return false;
    AddCollectedReward(item, pool);
    return true;
}

template <class T>
void ChestData::AddCollectedReward(Engine::Ref<T> item, std::vector<Engine::Ref<T>>& pool) {
    // The starting amount is the one stored on the item; a currency that is neither coin nor gem
    // keeps it.
    int amount = item->rewardOutputAmount;
    float added;
    if (item->rewardCategory == RewardCategory::Currency) {
        // Both rolls happen for every currency, whichever it is.
        float coins = Engine::Random::Range(minMaxCoinOutput.x, minMaxCoinOutput.y);
        float gems = Engine::Random::Range(minMaxGemOutput.x, minMaxGemOutput.y);
        if (auto* currency = dynamic_cast<CurrencyData*>(item.Get())) {
            if (currency->currencyType == CurrencyType::Coin) amount = WholePart(coins);
            if (currency->currencyType == CurrencyType::Gem) amount = WholePart(gems);
        }
        added = coins * item->value;
    } else if (item->rewardType == RewardType::Sharded) {
        float shards = Engine::Random::Range(minMaxShardsOutput.x, minMaxShardsOutput.y);
        // Never more than the item needs: a roll of 12.7 with 10 needed gives 10. The inner max
        // keeps the upper bound from falling below the lower one, which std::clamp requires.
        shards = std::clamp(shards, 0.0f, static_cast<float>(std::max(0, item->neededShards)));
        amount = WholePart(shards);
        added = shards > 0 ? item->value / shards : 0;
    } else {
        amount = WholePart(item->value);
        added = item->value;
    }
    // ShowChestReward reads this field right after the draw, so it has to be set before the item
    // is returned.
    item->rewardOutputAmount = amount;
    // Nothing to give: the item stays in its pool and may come up again.
    if (amount <= 0 && item->rewardCategory != RewardCategory::GameModifier) return;
    totalCollectedRewardValue += added;
    // Leaving the pool is what keeps a later attempt from drawing the item again. `item` is its
    // own copy of the reference, so the erase doesn't affect it.
    std::erase(pool, item);
    allCollectedRewards.push_back(item);
}

template <class T>
Engine::Ref<T> ChestData::GetRewardByProbability(const std::vector<Engine::Ref<T>>& candidates) {
    float total = 0;
    for (auto& item : candidates) total += item->rewardProbability;
    // A point on a line made of the weights laid end to end. Weights 20, 30 and 50 with a random
    // value of 0.4 give r = 40, which falls in the second band, 20 up to 50. A weight of zero has
    // an empty band and is never picked; if all are zero the result is null.
    float r = total * Engine::Random::Value();
    float sum = 0;
    for (auto& item : candidates) {
        if (sum <= r && r < sum + item->rewardProbability) return item;
        sum += item->rewardProbability;
    }
    return nullptr;
}

}  // namespace Kiro::Meta

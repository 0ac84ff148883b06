#pragma once
// A chest tier (the game calls them bentos): how long it cooks, what opening it early or discarding it
// costs, how many ingredients a run needs to earn it, and what it gives. `GetRewards` draws the items.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "meta/economy/EconomyTypes.h"

namespace Kiro::Meta {

class ItemData;
class CurrencyData;
class CustomizationData;
class GameModifierData;
class MetaData;

/// A fixed reward of a chest.
struct SpecificRewardData {
    Engine::Ref<ItemData> itemData;
    int outputAmount = 0;
    void Describe(Engine::Fields& fields);
};

class ChestData : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    /// The items to give, in the order drawn; each item's `rewardOutputAmount` holds its amount. The
    /// fixed rewards when there are any, else a weighted random mix of currencies, gear and at most one
    /// game modifier. The amounts live on the shared item assets, so a later draw that picks the same
    /// item replaces an unclaimed amount.
    std::vector<Engine::Ref<ItemData>> GetRewards();
    /// Starts a random draw: new result and pools from the meta data's rewarded items.
    void ResetValuesAndGatherRewards(const MetaData& metaData);
    /// Whole part of (minimum + maximum), halved with the fraction dropped.
    int GetAverageCoinOutput() const;
    int GetAverageShardsOutput() const;

    // The draw's steps, written once for the three pools.
    template <class T>
    Engine::Ref<T> GetCustomizationReward(const std::vector<Engine::Ref<T>>& pool);
    template <class T>
    Engine::Ref<T> GetCurrencyReward(const std::vector<Engine::Ref<T>>& pool);
    /// False only when there is no item; the label says which pool and is not used.
    template <class T>
    bool TryCollectReward(std::string_view label, Engine::Ref<T> item, std::vector<Engine::Ref<T>>& pool);
    template <class T>
    void AddCollectedReward(Engine::Ref<T> item, std::vector<Engine::Ref<T>>& pool);
    template <class T>
    Engine::Ref<T> GetRewardByProbability(const std::vector<Engine::Ref<T>>& candidates);

    ChestType type = ChestType::One;
    /// The flat icon on the run's chest meter.
    Engine::Sprite chestIcon;
    std::string chestName;
    /// The skin the chest's skeleton shows for this tier.
    std::string chestSkinName;
    float timeToUnlock = 500;  // minutes of countdown
    /// Ingredients a run must collect, beyond those of the tiers it earned before, to earn this one.
    int ingredientsNeeded = 500;
    int instantOpenPriceMin = 20;         // gems at the very end of the countdown
    int instantOpenPriceMax = 20;         // gems at its start
    int discardPrice = 1000;              // coins
    float customizationProbability = 50;  // percent, per attempt: gear rather than a currency
    float gameModifierProbability = 50;   // percent, once per draw
    std::vector<SpecificRewardData> specificRewards;
    int maxNumberOfRewards = 3;
    glm::vec2 minMaxShardsOutput{0, 0};  // x minimum, y maximum
    glm::vec2 minMaxCoinOutput{0, 0};
    glm::vec2 minMaxGemOutput{0, 0};

    // The latest random draw.
    float totalCollectedRewardValue = 0;
    std::vector<Engine::Ref<ItemData>> allCollectedRewards;
    std::vector<Engine::Ref<CurrencyData>> allCurrencyRewards;
    std::vector<Engine::Ref<CustomizationData>> allCustomizationRewards;
    std::vector<Engine::Ref<GameModifierData>> allGameModifierRewards;
};

}  // namespace Kiro::Meta

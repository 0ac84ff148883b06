#pragma once
// The base of every item that can be rewarded, bought or unlocked. Items are shared: every list, chest,
// shop offer and screen that shows one refers to the same asset, and its run-time fields (the amount of
// the latest draw, collected shards, owned) change in place.

#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "meta/economy/EconomyTypes.h"

namespace Kiro::Meta {

class CurrencyData;

class ItemData : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    /// The item's worth; an instant gear item or modifier is given the whole part of it.
    float value = 100;
    std::string itemName;
    Engine::Sprite itemIcon;
    ItemPurchaseType purchaseType = ItemPurchaseType::Currency;
    /// Weight in a weighted pick (not a percentage).
    float rewardProbability = 50;
    RewardCategory rewardCategory = RewardCategory::Currency;
    RewardType rewardType = RewardType::Instant;
    /// The currency `price` is paid in.
    Engine::Ref<CurrencyData> currencyData;
    /// Shards that unlock a rewarded gear item; also the most one shard draw gives.
    int neededShards = 100;
    int price = 0;
    bool isPurchasedDefault = false;

    // Run state.
    /// The amount of the latest draw or fixed reward that picked this item.
    int rewardOutputAmount = 1;
    int collectedShards = 0;
    bool isPurchased = false;
};

}  // namespace Kiro::Meta

#pragma once
// The enumerations of the economy. Saves and analytics carry their numbers, so the order is fixed.

#include "engine/assets/Fields.h"

namespace Kiro::Meta {

/// How an item is obtained.
enum class ItemPurchaseType {
    Currency,  // bought for its price in its currency
    Rewarded,  // drawn from chests; gear unlocks by collecting shards
    None,      // not obtainable
    Shop,      // only from the shop
};
REFLECT_ENUM(ItemPurchaseType, Currency, Rewarded, None, Shop)

/// What claiming a drawn item does.
enum class RewardCategory { Currency, GameModifier, Customization };
REFLECT_ENUM(RewardCategory, Currency, GameModifier, Customization)

/// Whether a draw gives the item's value at once or a number of shards.
enum class RewardType { Instant, Sharded };
REFLECT_ENUM(RewardType, Instant, Sharded)

/// `Cash` marks a shop price in real money, paid through the store.
enum class CurrencyType { Coin, Gem, Xp, Cash };
REFLECT_ENUM(CurrencyType, Coin, Gem, Xp, Cash)

enum class BoosterType : int { Shield, CoinMagnet, FishMagnet, Multiplier, FastForward };
REFLECT_ENUM(BoosterType, Shield, CoinMagnet, FishMagnet, Multiplier, FastForward)

enum class GameModifierType {
    None,
    GameModifierExtraCoins,
    GameModifierExtraXP,
    GameModifierExtraBoosters,
    GameModifierExtraIngredients,
};
REFLECT_ENUM(GameModifierType, None, GameModifierExtraCoins, GameModifierExtraXP, GameModifierExtraBoosters,
             GameModifierExtraIngredients)

/// The chest tiers; the tier shown to the player is the value plus 1 (the letter chest is 11).
enum class ChestType { One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Letter };
REFLECT_ENUM(ChestType, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Letter)

}  // namespace Kiro::Meta

#pragma once
// One shop offer: coins, gems, a chest or gear shards, priced in coins, gems or real money.

#include <string>

#include "core/save/ISaveLoadReset.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "meta/economy/EconomyTypes.h"

namespace Kiro::Meta {

class ChestData;
class CustomizationData;
class CurrencyData;

/// What a purchase grants.
enum class ShopItemType { Coin, Gem, Bento, Customization };
REFLECT_ENUM(ShopItemType, Coin, Gem, Bento, Customization)

struct ShopItemSaveData {
    bool isPurchased = false;
    void Describe(Engine::Fields& fields) { fields.Optional(FIELD(isPurchased)); }
};

class ShopItemData : public Engine::DataAsset, public Save::ISaveLoadReset<ShopItemSaveData> {
public:
    void Describe(Engine::Fields& fields) override;

    ShopItemSaveData Save() override { return {isPurchased}; }
    void Load(const ShopItemSaveData& data) override { isPurchased = data.isPurchased; }
    void ResetToDefault() override { isPurchased = false; }

    /// The product in the platform store, for a `Cash` price.
    std::string storeID;
    std::string itemName;
    /// A note on the tile; empty hides it.
    std::string extraInfo;
    ShopItemType shopItemType = ShopItemType::Coin;
    /// Shown as the real number, charged as its whole part.
    float price = 0;
    /// Coin or Gem: paid from that balance; Cash: through the store; Xp: not sold.
    CurrencyType priceType = CurrencyType::Coin;
    /// Coins or gems granted, or shards for a gear offer.
    int outputAmount = 0;
    Engine::Sprite icon;
    /// The chest a `Bento` offer grants.
    Engine::Ref<ChestData> chestData;
    /// The gear whose shards a `Customization` offer grants.
    Engine::Ref<CustomizationData> outputCustomizationData;
    Engine::Ref<CurrencyData> outputCurrencyData;
    /// Bought and handed out.
    bool isPurchased = false;
};

}  // namespace Kiro::Meta

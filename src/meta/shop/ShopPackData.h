#pragma once
// A group of shop offers: the shop's gem and coin packs, the mini shop's packs and the special deals.
// Only the special deals are saved.

#include <string>
#include <vector>

#include "core/save/ISaveLoadReset.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Ref.h"
#include "meta/economy/DateTimeSaveData.h"
#include "meta/shop/ShopItemData.h"

namespace Kiro::Meta {

/// One special deal's entry of the save document's `allSpecialDeals`.
struct ShopPackSaveData {
    DateTimeSaveData startTime;
    bool isPurchased = false;
    std::vector<ShopItemSaveData> shopItemSaveData;  // one per item, in the pack's order
    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(startTime));
        fields.Optional(FIELD(isPurchased));
        fields.Optional(FIELD(shopItemSaveData));
    }
};

class ShopPackData : public Engine::DataAsset, public Save::ISaveLoadReset<ShopPackSaveData> {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLoaded() override;

    ShopPackSaveData Save() override;
    /// Items' flags are restored by position, and only when the record holds some.
    void Load(const ShopPackSaveData& data) override;
    /// The offer starts now, nothing bought.
    void ResetToDefault() override;
    void InitializeTimer();

    /// The store product of the whole pack (special deals are bought as one).
    std::string storeID;
    float totalTime = 0;
    /// In display order; a special deal's first item is the chest its purchase grants.
    std::vector<Engine::Ref<ShopItemData>> allShopItems;
    /// The value factor a special deal shows ("3x").
    float multiplierValue = 0;
    int price = 0;

    // Run state.
    bool isPurchased = false;
    /// When the offer was last reset.
    DateTimeSaveData startTime;
};

}  // namespace Kiro::Meta

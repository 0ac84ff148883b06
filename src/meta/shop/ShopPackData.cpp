/*
 * Holds a pack's offers and converts its run state to and from a save record. Save writes one flag
 * per item and Load puts them back by position, so changing the order of allShopItems moves saved
 * flags to other items. ResetToDefault starts the offer again with nothing bought.
 */
#include "meta/shop/ShopPackData.h"

#include <algorithm>

#include "meta/economy/ContentCheck.h"

namespace Kiro::Meta {

REGISTER_DATA(ShopPackData, "Kiro.Meta.ShopPackData");

void ShopPackData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(storeID));
    fields.Optional(FIELD(totalTime));
    fields.Optional(FIELD(allShopItems));
    fields.Optional(FIELD(multiplierValue));
    fields.Optional(FIELD(price));
    fields.State(FIELD(isPurchased));
    fields.State(FIELD(startTime));
}

void ShopPackData::OnLoaded() { RequireEntries(*this, "allShopItems", allShopItems); }

ShopPackSaveData ShopPackData::Save() {
    ShopPackSaveData data;
    data.startTime = startTime;
    data.isPurchased = isPurchased;
    // A null item still gets an entry, marked not bought, so that later positions stay aligned.
    for (auto& item : allShopItems) data.shopItemSaveData.push_back({item && item->isPurchased});
    return data;
}

void ShopPackData::Load(const ShopPackSaveData& data) {
    // A date that cannot exist would break whatever reads it later: the offer starts again now.
    startTime = data.startTime.IsValid() ? data.startTime : DateTimeSaveData::Now();
    isPurchased = data.isPurchased;
    // The shorter list sets the limit: with 2 saved flags and 3 items, the third item keeps the
    // flag it had.
    std::size_t n = std::min(data.shopItemSaveData.size(), allShopItems.size());
    for (std::size_t i = 0; i < n; ++i)
        if (allShopItems[i]) allShopItems[i]->isPurchased = data.shopItemSaveData[i].isPurchased;
}

void ShopPackData::ResetToDefault() {
    startTime = DateTimeSaveData::Now();
    isPurchased = false;
    for (auto& item : allShopItems)
        if (item) item->isPurchased = false;
}

void ShopPackData::InitializeTimer() {
    startTime = DateTimeSaveData::Now();
    for (auto& item : allShopItems)
        if (item) item->isPurchased = false;
    ResetToDefault();
}

}  // namespace Kiro::Meta

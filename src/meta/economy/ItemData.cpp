/*
 * Registers the item base as an asset type and sorts its fields into authored ones, listed as
 * Optional, and the three that change during play, listed as State. A derived item such as
 * LocationData calls this Describe before adding its own fields.
 */
#include "meta/economy/ItemData.h"

#include "engine/assets/Fields.h"
#include "meta/economy/CurrencyData.h"

namespace Kiro::Meta {

REGISTER_DATA(ItemData, "Kiro.Meta.ItemData");

void ItemData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(value));
    fields.Optional(FIELD(itemName));
    fields.Optional(FIELD(itemIcon));
    fields.Optional(FIELD(purchaseType));
    fields.Optional(FIELD(rewardProbability));
    fields.Optional(FIELD(rewardCategory));
    fields.Optional(FIELD(rewardType));
    fields.Optional(FIELD(currencyData));
    fields.Optional(FIELD(neededShards));
    fields.Optional(FIELD(price));
    fields.Optional(FIELD(isPurchasedDefault));
    fields.State(FIELD(rewardOutputAmount));
    fields.State(FIELD(collectedShards));
    fields.State(FIELD(isPurchased));
}

}  // namespace Kiro::Meta

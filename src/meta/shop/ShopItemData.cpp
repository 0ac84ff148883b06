/*
 * Lists the fields of a shop offer for the engine's field system, so an offer can be described as
 * data rather than code.
 */
#include "meta/shop/ShopItemData.h"

#include "meta/chests/ChestData.h"
#include "meta/economy/CurrencyData.h"
#include "meta/gear/CustomizationData.h"

namespace Kiro::Meta {

REGISTER_DATA(ShopItemData, "Kiro.Meta.ShopItemData");

void ShopItemData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(storeID));
    fields.Optional(FIELD(itemName));
    fields.Optional(FIELD(extraInfo));
    fields.Optional(FIELD(shopItemType));
    fields.Optional(FIELD(price));
    fields.Optional(FIELD(priceType));
    fields.Optional(FIELD(outputAmount));
    fields.Optional(FIELD(icon));
    fields.Optional(FIELD(chestData));
    fields.Optional(FIELD(outputCustomizationData));
    fields.Optional(FIELD(outputCurrencyData));
    // Listed as state, apart from the offer's own terms; it is also the one field that Save, Load
    // and ResetToDefault handle.
    fields.State(FIELD(isPurchased));
}

}  // namespace Kiro::Meta

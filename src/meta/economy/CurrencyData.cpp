/*
 * Registers the currency asset and describes its fields after the inherited ones, the reset value
 * apart from the current balance.
 */
#include "meta/economy/CurrencyData.h"

namespace Kiro::Meta {

REGISTER_DATA(CurrencyData, "Kiro.Meta.CurrencyData");

void CurrencyData::Describe(Engine::Fields& fields) {
    ItemData::Describe(fields);
    fields.Optional(FIELD(currencyIcon));
    fields.Optional(FIELD(currencyType));
    fields.Optional(FIELD(defaultValue));
    fields.Optional(FIELD(availableAmount));
}

}  // namespace Kiro::Meta

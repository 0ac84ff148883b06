#pragma once
// A currency: coins, gems, XP, or the store's cash marker. Its balance is `availableAmount`; the currency
// service is the one place that changes it for the screens.

#include "core/save/ISaveLoadReset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "meta/economy/ItemData.h"

namespace Kiro::Meta {

/// One currency's entry of the save document's `allCurrencies`.
struct CurrencySaveData {
    int availableAmount = 0;
    void Describe(Engine::Fields& fields) { fields.Optional(FIELD(availableAmount)); }
};

class CurrencyData : public ItemData, public Save::ISaveLoadReset<CurrencySaveData> {
public:
    void Describe(Engine::Fields& fields) override;

    CurrencySaveData Save() override { return {availableAmount}; }
    void Load(const CurrencySaveData& data) override { availableAmount = data.availableAmount; }
    void ResetToDefault() override { availableAmount = defaultValue; }

    /// On the currency's counter and on shop prices.
    Engine::Sprite currencyIcon;
    /// The key by which the currency service finds the asset.
    CurrencyType currencyType = CurrencyType::Coin;
    /// The balance after a reset.
    int defaultValue = 0;
    /// The balance; for XP, the player's XP within the current level.
    int availableAmount = 0;
};

}  // namespace Kiro::Meta

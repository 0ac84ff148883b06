#pragma once
// The mini shop that opens over any screen when a price is short. Its controller comes with the shop
// screens; until then start-up files none under this key.

#include "core/services/IGameService.h"
#include "meta/economy/EconomyTypes.h"

namespace Kiro::Meta {

class IMiniShop : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Open, from Show to Hide.
    virtual bool IsActive() const = 0;
    /// Opens for the currency that is short, offering at least the missing amount.
    virtual void Show(CurrencyType missingCurrencyType, int missingAmount) = 0;
};

}  // namespace Kiro::Meta

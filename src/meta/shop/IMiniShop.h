#pragma once
// The mini shop: a small pop-up that slides in over any screen when coins or gems are short, offering
// the mini packs' items that cover the missing amount. It holds the game at time scale 0 while open.

#include "core/services/IGameService.h"
#include "meta/economy/EconomyTypes.h"

namespace Kiro::Meta {

class IMiniShop : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// True from its opening to its closing.
    virtual bool IsActive() const = 0;
    /// Closes it and gives back the time scale it froze.
    virtual void Hide() = 0;
    /// Opens for the currency that is short, offering at least the missing amount.
    virtual void Show(CurrencyType missingCurrencyType, int missingAmount) = 0;
};

}  // namespace Kiro::Meta

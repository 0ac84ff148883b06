#pragma once
// A currency counter at the top of the overlay. Only what the currency service calls is declared so far;
// the counter itself (its label, icon, buttons and slide) comes with the overlay's screens.

#include "engine/scene/Component.h"
#include "meta/economy/EconomyTypes.h"

namespace Kiro::UI {

class CurrencyToastController : public Engine::Component {
public:
    Meta::CurrencyType CurrencyType() const { return currencyType; }
    /// Slides the counter onto the screen.
    virtual void MoveIn() = 0;
    /// Slides it out above the screen's edge.
    virtual void MoveOut() = 0;

protected:
    Meta::CurrencyType currencyType = Meta::CurrencyType::Coin;
};

}  // namespace Kiro::UI

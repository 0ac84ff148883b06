#pragma once
// The store: products, prices and purchases. Every outcome of BuyProduct is raised on a later frame,
// never inside the call: subscribe to both events just before buying, unsubscribe when one arrives.

#include <string>

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"
#include "online/purchases/StoreProduct.h"

namespace Kiro::Purchases {

class IInAppPurchase : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// A purchase was completed, also one that no shop screen asked for; raised once per purchase.
    virtual Engine::Event<const StoreProduct&>& PurchaseSucceeded() = 0;
    /// A purchase failed; the product is null when the store does not know the id (or is not up).
    virtual Engine::Event<const StoreProduct*, StoreFailureReason>& PurchaseFailed() = 0;
    /// Starts buying; the outcome is one of the two events.
    virtual void BuyProduct(const std::string& productId) = 0;
    /// The localized price as a number; -1 when it cannot be given.
    virtual float GetPrice(const std::string& productId) = 0;
    /// The price for display: "OFFLINE" before the store is up, "XXX" for an id it does not know.
    virtual std::string GetLocalizedPrice(const std::string& productId) = 0;
};

}  // namespace Kiro::Purchases

#pragma once
// The store: products, prices and purchases. Its controller comes with the shop; until then start-up
// files none under this key.

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"
#include "online/purchases/StoreProduct.h"

namespace Kiro::Purchases {

class IInAppPurchase : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// A purchase was completed, also one that no shop screen asked for.
    virtual Engine::Event<const StoreProduct&>& PurchaseSucceeded() = 0;
};

}  // namespace Kiro::Purchases

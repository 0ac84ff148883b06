#pragma once
// The store: products, prices and purchases. Its controller comes with the shop; until then start-up
// files none under this key.

#include "core/services/IGameService.h"

namespace Kiro::Purchases {

class IInAppPurchase : public virtual ZUB::Common::ServiceLocator::IGameService {};

}  // namespace Kiro::Purchases

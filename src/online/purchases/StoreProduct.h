#pragma once
// The store's record of one product, passed with the purchase events.

#include <string>

namespace Kiro::Purchases {

struct StoreProduct {
    std::string id;  // the configured id, which is the shop item's store id
    bool availableToPurchase = false;
    double localizedPrice = 0;
    std::string localizedPriceString;  // for display
    std::string isoCurrencyCode;       // ISO 4217 ("EUR")
};

}  // namespace Kiro::Purchases

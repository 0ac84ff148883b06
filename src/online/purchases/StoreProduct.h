#pragma once
// The store's record of one product, passed with the purchase events, and the store's own enumerations.

#include <string>

#include "engine/assets/Fields.h"

namespace Kiro::Purchases {

/// A configured product's kind, as the store knows it.
enum class StoreProductType { Consumable, NonConsumable, Subscription };
REFLECT_ENUM(StoreProductType, Consumable, NonConsumable, Subscription)

/// Why a purchase failed, as the store reports it; the shop sends the name as its error message.
enum class StoreFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
REFLECT_ENUM(StoreFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
             SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

struct StoreProduct {
    std::string id;  // the configured id, which is the shop item's store id
    bool availableToPurchase = false;
    double localizedPrice = 0;
    std::string localizedPriceString;  // for display ("€1.99")
    std::string isoCurrencyCode;       // ISO 4217 ("EUR")
    std::string localizedTitle;
    std::string localizedDescription;
    /// Filled by the store for a purchase; empty on a product that was only looked up.
    std::string transactionId;
    std::string receipt;  // proof of payment: never logged
};

}  // namespace Kiro::Purchases

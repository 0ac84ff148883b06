#pragma once
// The store: products, prices and purchases. Its controller comes with the store back end; until then
// start-up files none under this key.

#include <string>

#include "core/services/IGameService.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Event.h"
#include "online/purchases/StoreProduct.h"

namespace Kiro::Purchases {

/// Why a purchase failed, as the store reports it; the shop reports its name.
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

class IInAppPurchase : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// A purchase was completed, also one that no shop screen asked for.
    virtual Engine::Event<const StoreProduct&>& PurchaseSucceeded() = 0;
    /// A purchase failed; the product is none when the store does not know the id.
    virtual Engine::Event<const StoreProduct*, StoreFailureReason>& PurchaseFailed() {
        return purchaseFailed;
    }
    /// Every call ends in exactly one of the two events, on a later frame. Without a store: unavailable.
    virtual void BuyProduct(const std::string& /*productId*/) {
        purchaseFailed.Invoke(nullptr, StoreFailureReason::PurchasingUnavailable);
    }
    /// The localised price as a number; -1 when it cannot be given.
    virtual float GetPrice(const std::string& /*productId*/) { return -1; }
    /// The price text for display; "OFFLINE" before the store has answered, "XXX" for an unknown id.
    virtual std::string GetLocalizedPrice(const std::string& /*productId*/) { return "OFFLINE"; }

private:
    Engine::Event<const StoreProduct*, StoreFailureReason> purchaseFailed;
};

}  // namespace Kiro::Purchases

#pragma once
// What the store wrapper talks to: the platform's store. It is initialised once with the products the
// game sells, then starts purchases; a paid purchase stays unfinished until the listener says it is
// done, and an unfinished one is handed over again at the next initialisation. Every answer arrives on
// the main thread on a later frame, never inside the call that asked for it.

#include <memory>
#include <string>
#include <vector>

namespace Backends {

enum class ProductKind { Consumable, NonConsumable, Subscription };

/// Why the store could not start.
enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

/// Why a purchase failed.
enum class StorePurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
};

/// One product as the store knows it; a purchase also carries its transaction and receipt.
struct StoreItem {
    std::string id;
    bool availableToPurchase = false;
    double price = 0;
    std::string priceText;  // for display ("€1.99")
    std::string currency;   // ISO 4217
    std::string title;
    std::string description;
    std::string transactionId;
    std::string receipt;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    /// The store is up with the products it knows of those asked for, in its own order.
    virtual void OnInitialized(const std::vector<StoreItem>& products) = 0;
    virtual void OnInitializeFailed(StoreInitFailure reason) = 0;
    /// A paid purchase. True finishes it; false leaves it unfinished until ConfirmPendingPurchase.
    virtual bool ProcessPurchase(const StoreItem& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreItem& product, StorePurchaseFailure reason) = 0;
};

class IStoreBackend {
public:
    virtual ~IStoreBackend() = default;
    /// Starts the store; the listener hears OnInitialized or OnInitializeFailed, then every unfinished
    /// purchase through ProcessPurchase. The store holds the listener weakly.
    virtual void Initialize(const std::vector<ProductDefinition>& products,
                            std::weak_ptr<IStoreListener> listener) = 0;
    /// Asks the player to buy a product the store returned; the answer is ProcessPurchase or
    /// OnPurchaseFailed.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Finishes a purchase that ProcessPurchase left unfinished.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
};

}  // namespace Backends

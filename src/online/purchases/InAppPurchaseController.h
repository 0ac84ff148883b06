#pragma once
// The store wrapper: starts the store once with the configured products, buys by id, reports each
// outcome on a later frame, and gives prices for the shop's labels. A paid purchase that no BuyProduct is
// waiting for (one delivered again at start-up) is left unfinished and handed over, without a second
// payment, when that product is next bought. Receipts are never logged.

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "online/purchases/IInAppPurchase.h"

namespace Backends {
struct StoreItem;
enum class StoreInitFailure;
enum class StorePurchaseFailure;
}  // namespace Backends

namespace Kiro::Purchases {

class StoreListener;

class InAppPurchaseController : public Engine::Component, public IInAppPurchase {
public:
    /// One product registered with the store.
    struct InAppData {
        std::string id;
        StoreProductType productType = StoreProductType::Consumable;
        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

    Engine::Event<const StoreProduct&>& PurchaseSucceeded() override { return purchaseSucceeded; }
    Engine::Event<const StoreProduct*, StoreFailureReason>& PurchaseFailed() override {
        return purchaseFailed;
    }
    void BuyProduct(const std::string& productId) override;
    float GetPrice(const std::string& productId) override;
    std::string GetLocalizedPrice(const std::string& productId) override;
    bool IsInitialized() const { return initialized; }

    // What the store calls back, on the main thread.
    void OnInitializeFailed(Backends::StoreInitFailure reason);
    bool ProcessPurchase(const Backends::StoreItem& purchase);
    void OnPurchaseFailed(const Backends::StoreItem& product, Backends::StorePurchaseFailure reason);
    void OnInitialized(const std::vector<Backends::StoreItem>& products);

    std::vector<InAppData> allInAppPurchases;

private:
    void OnStart() override;
    const StoreProduct* Find(const std::string& productId) const;
    void SucceedLater(const StoreProduct& product);
    void FailLater(const std::string& productId, StoreFailureReason reason);

    Engine::Event<const StoreProduct&> purchaseSucceeded;
    Engine::Event<const StoreProduct*, StoreFailureReason> purchaseFailed;
    /// The store's products, once it is up.
    std::vector<StoreProduct> products;
    bool initialized = false;
    bool initializing = false;
    std::shared_ptr<StoreListener> listener;
    /// Ids bought through BuyProduct whose outcome has not come yet.
    std::multiset<std::string> awaited;
    /// Paid purchases nobody asked for, kept unfinished by product id.
    std::map<std::string, std::deque<StoreProduct>> unheard;
};

}  // namespace Kiro::Purchases

/*
 * Sells products through the store backend and turns its callbacks into the two purchase events.
 * OnStart registers the configured ids with a StoreListener, and OnInitialized then fills the
 * product list that lookups, prices and new purchases depend on. BuyProduct notes an id in
 * `awaited`, and ProcessPurchase or OnPurchaseFailed takes it out again. A payment that finds no
 * such note goes to `unheard`, from where the next BuyProduct for that id takes it.
 */
#include "online/purchases/InAppPurchaseController.h"

#include <algorithm>
#include <optional>

#include "backends/Backends.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "online/platform/OnlineStatus.h"

namespace Kiro::Purchases {

REGISTER_COMPONENT(InAppPurchaseController, "Kiro.Purchasing.InAppPurchaseController");

/// The store's listener: passes each callback on while the wrapper lives. Without it a purchase stays
/// unfinished, to be handed over at the next start.
class StoreListener : public Backends::IStoreListener {
public:
    explicit StoreListener(InAppPurchaseController* owner) : owner(owner) {}
    void OnInitialized(const std::vector<Backends::StoreItem>& products) override {
        if (owner) owner->OnInitialized(products);
    }
    void OnInitializeFailed(Backends::StoreInitFailure reason) override {
        if (owner) owner->OnInitializeFailed(reason);
    }
    bool ProcessPurchase(const Backends::StoreItem& purchase) override {
        return owner && owner->ProcessPurchase(purchase);
    }
    void OnPurchaseFailed(const Backends::StoreItem& product,
                          Backends::StorePurchaseFailure reason) override {
        if (owner) owner->OnPurchaseFailed(product, reason);
    }

private:
    // A Ref, not a plain pointer: the listener is handed over as a shared_ptr and can outlive the
    // component, and the test in each callback relies on the Ref turning empty.
    Engine::Ref<InAppPurchaseController> owner;
};

namespace {

StoreProduct ToProduct(const Backends::StoreItem& item) {
    StoreProduct p;
    p.id = item.id;
    p.availableToPurchase = item.availableToPurchase;
    p.localizedPrice = item.price;
    p.localizedPriceString = item.priceText;
    p.isoCurrencyCode = item.currency;
    p.localizedTitle = item.title;
    p.localizedDescription = item.description;
    p.transactionId = item.transactionId;
    p.receipt = item.receipt;
    return p;
}

/// How a purchase reads in the log: never with its receipt.
std::string TextOf(const StoreProduct& p) {
    // Doubled braces print as single ones: an id "coins" without a transaction reads {product
    // coins, transaction none}.
    return fmt::format("{{product {}, transaction {}}}", p.id,
                       p.transactionId.empty() ? "none" : p.transactionId);
}

const char* NameOf(Backends::StoreInitFailure reason) {
    switch (reason) {
        case Backends::StoreInitFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case Backends::StoreInitFailure::NoProductsAvailable:
            return "NoProductsAvailable";
        case Backends::StoreInitFailure::AppNotKnown:
            return "AppNotKnown";
    }
    return "Unknown";
}

}  // namespace

void InAppPurchaseController::InAppData::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(id));
    fields.Optional(FIELD(productType));
}

void InAppPurchaseController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(allInAppPurchases));
    fields.State("IsInitialized", initialized);
}

void InAppPurchaseController::OnStart() {
    // Either flag ends a repeated start here, so the products are not registered a second time.
    if (initialized) {
        Engine::Log::Info("Store is initialized already");
        return;
    }
    if (initializing) return;
    initializing = true;
    std::vector<Backends::ProductDefinition> definitions;
    // The kind is cast by number, so StoreProductType has to keep the order of
    // Backends::ProductKind; here Subscription is 2.
    for (auto& data : allInAppPurchases)
        definitions.push_back({data.id, static_cast<Backends::ProductKind>(data.productType)});
    listener = std::make_shared<StoreListener>(this);
    Backends::Store().Initialize(definitions, listener);
}

void InAppPurchaseController::OnInitialized(const std::vector<Backends::StoreItem>& storeProducts) {
    Engine::Log::Info("---- IAP OnInitialized: SUCCESS");
    // A repeated callback replaces the list instead of appending duplicates to it.
    products.clear();
    for (auto& item : storeProducts) products.push_back(ToProduct(item));
    initialized = true;
    for (auto& p : products) Engine::Log::Info("product is {}", p.id);
}

void InAppPurchaseController::OnInitializeFailed(Backends::StoreInitFailure reason) {
    Engine::Log::Info("---- IAP OnInitializeFailed: FAILED because of: {}", NameOf(reason));
}

// Returns a pointer into `products`, or null for an unknown id. It is valid only until
// OnInitialized refills the list, which is why events are given copies.
const StoreProduct* InAppPurchaseController::Find(const std::string& productId) const {
    auto found = std::find_if(products.begin(), products.end(), [&](auto& p) { return p.id == productId; });
    return found == products.end() ? nullptr : &*found;
}

// Tries in turn: store not up, a kept purchase, a new purchase, failure. The kept purchase comes
// before the availability test, so one already paid for is handed over even if the product can no
// longer be bought.
void InAppPurchaseController::BuyProduct(const std::string& productId) {
    Engine::Log::Info("now trying to purchase {}", productId);
    if (!initialized) {
        Engine::Log::Info("BuyProductID FAIL. Not initialized.");
        FailLater(productId, StoreFailureReason::PurchasingUnavailable);
        return;
    }
    // Paid for earlier while nobody was listening: handed over now, without asking the store again.
    if (auto kept = unheard.find(productId); kept != unheard.end() && !kept->second.empty()) {
        // Copied first, as pop_front destroys the element. It leaves the queue at once, so a
        // second BuyProduct in the same frame cannot hand it over again; of two kept purchases,
        // each call takes one, oldest first.
        StoreProduct purchase = kept->second.front();
        kept->second.pop_front();
        if (kept->second.empty()) unheard.erase(kept);
        Engine::Log::Info("handing over the earlier purchase {}", TextOf(purchase));
        SucceedLater(purchase);
        return;
    }
    const StoreProduct* product = Find(productId);
    if (product && product->availableToPurchase) {
        Engine::Log::Info("Purchasing product asychronously: '{0}'", productId);
        // Noted before the store is called: if it answered inside the call, ProcessPurchase would
        // otherwise find nobody waiting and keep the purchase back.
        awaited.insert(productId);
        Backends::Store().InitiatePurchase(productId);
        return;
    }
    Engine::Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    FailLater(productId, StoreFailureReason::ProductUnavailable);
}

// The result tells the store whether the purchase is finished: true closes it, false leaves it
// open until ConfirmPendingPurchase. It works from the delivered item alone, so it does not need
// the product list to be filled.
bool InAppPurchaseController::ProcessPurchase(const Backends::StoreItem& purchase) {
    StoreProduct product = ToProduct(purchase);
    Engine::Log::Info("---- IAP ProcessPurchase: Purchased with event {}", TextOf(product));
    auto waiting = awaited.find(product.id);
    if (waiting == awaited.end()) {
        // Nobody can grant it now: it stays unfinished until the player buys this product again.
        Engine::Log::Info("---- IAP ProcessPurchase: nobody asked for {}; kept until it is bought next",
                          product.id);
        // The move comes last because the log line above still reads the id.
        unheard[product.id].push_back(std::move(product));
        return false;
    }
    // Erasing by iterator removes a single entry. With the same id bought twice, the first outcome
    // leaves one entry for the second; erasing by key would drop both.
    awaited.erase(waiting);
    // Raised before returning true, so the subscribers have run by the time the store may close
    // the purchase.
    purchaseSucceeded.Invoke(product);
    return true;
}

void InAppPurchaseController::OnPurchaseFailed(const Backends::StoreItem& item,
                                               Backends::StorePurchaseFailure reason) {
    // Cast by number, so StoreFailureReason must list its reasons in the order of
    // Backends::StorePurchaseFailure; UserCancelled, for instance, is 4 here.
    const auto why = static_cast<StoreFailureReason>(reason);
    const StoreProduct* known = Find(item.id);
    Engine::Log::Info("---- IAP OnPurchaseFailed: Failed to purchase product {} with reason of {}",
                      known ? TextOf(*known) : item.id, OnlineServices::NameOf(why));
    // A failure nobody waits for is still reported below; only the note is optional.
    if (auto waiting = awaited.find(item.id); waiting != awaited.end()) awaited.erase(waiting);
    if (!known) {
        purchaseFailed.Invoke(nullptr, why);
        return;
    }
    // Subscribers get the address of this local copy, so they must not keep the pointer after the
    // event.
    StoreProduct copy = *known;
    purchaseFailed.Invoke(&copy, why);
}

// The product is captured by value, since the caller's copy is gone by the later frame. If the
// component has gone too, neither the event nor the confirmation happens and the purchase stays
// open in the store.
void InAppPurchaseController::SucceedLater(const StoreProduct& product) {
    Engine::Ref<InAppPurchaseController> self(this);
    OnlineServices::OnLaterFrame([self, product] {
        if (!self) return;
        self->purchaseSucceeded.Invoke(product);
        // Confirmed only after the event: the other way round, an interruption between the two
        // would close a paid purchase that no subscriber had seen.
        Backends::Store().ConfirmPendingPurchase(product.transactionId);
    });
}

void InAppPurchaseController::FailLater(const std::string& productId, StoreFailureReason reason) {
    Engine::Ref<InAppPurchaseController> self(this);
    OnlineServices::OnLaterFrame([self, productId, reason] {
        if (!self) return;
        // Looked up on the later frame, not when the call failed: if the store came up in between,
        // the event carries the product even though the reason is PurchasingUnavailable.
        const StoreProduct* known = self->Find(productId);
        std::optional<StoreProduct> copy;
        if (known) copy = *known;
        self->purchaseFailed.Invoke(copy ? &*copy : nullptr, reason);
    });
}

float InAppPurchaseController::GetPrice(const std::string& productId) {
    if (!initialized) return -1;
    const StoreProduct* p = Find(productId);
    return p ? static_cast<float>(p->localizedPrice) : -1.0f;
}

std::string InAppPurchaseController::GetLocalizedPrice(const std::string& productId) {
    // Tested first, because the list is still empty before the store is up and every id would read
    // as unknown.
    if (!initialized) return "OFFLINE";
    const StoreProduct* p = Find(productId);
    return p ? p->localizedPriceString : "XXX";
}

}  // namespace Kiro::Purchases

#pragma once
// The store on this device. It sells what the data asset online/store-catalogue lists, and asks the
// player on a confirmation sheet of its own (the template screens/overlay/store-sheet) that says plainly
// that no money is charged, with a buy and a cancel button. A bought product is a transaction in
// store.sqlite in the data folder until the listener finishes it; one left unfinished is handed over
// again at the next start. Without a network the store does not start. A test can make it fail in each
// way a platform's store can.

#include <memory>
#include <string>

#include "backends/IStoreBackend.h"

namespace Backends::Local {

class LocalStore : public IStoreBackend {
public:
    static constexpr const char* FileName = "store.sqlite";
    static constexpr const char* CatalogueAsset = "online/store-catalogue";
    static constexpr const char* SheetTemplate = "screens/overlay/store-sheet";

    enum class Fault {
        None,
        InitFails,     // starting fails with `initFailure`
        NoAnswer,      // starting never answers
        PurchaseFails  // every confirmed purchase fails with `purchaseFailure`
    };

    struct Settings {
        Fault fault = Fault::None;
        StoreInitFailure initFailure = StoreInitFailure::PurchasingUnavailable;
        StorePurchaseFailure purchaseFailure = StorePurchaseFailure::PaymentDeclined;
    };

    LocalStore();
    ~LocalStore() override;

    void Initialize(const std::vector<ProductDefinition>& products,
                    std::weak_ptr<IStoreListener> listener) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;

    Settings& Setup();
    /// The sheet up now, for tests and tools.
    bool IsSheetShowing() const;
    /// Answers the sheet as its buttons do.
    void AnswerSheet(bool buy);
    /// Transactions not yet finished.
    int UnfinishedCount() const;

    struct Shop;

private:
    std::shared_ptr<Shop> shop;
};

}  // namespace Backends::Local

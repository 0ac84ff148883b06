// The store wrapper over the store on this device: prices before and after it is up, a purchase through
// the sheet heard once before the store finishes it, and a paid purchase nobody asked for kept unfinished
// and handed over, without a second payment, when that product is next bought. Receipts are never logged.

#include <string>

#include "AccountFixture.h"
#include "engine/device/Log.h"
#include "online/purchases/InAppPurchaseController.h"

namespace Kiro::OnlineTest {
namespace {

class StoreTest : public AccountFixture {
protected:
    StoreTest() {
        logListener = Engine::Log::AddListener(
            [this](Engine::LogLevel, std::string_view text) { everything += std::string(text) + "\n"; });
    }
    ~StoreTest() override { Engine::Log::RemoveListener(logListener); }

    int logListener = 0;
    std::string everything;  // every log line, all levels
};

TEST_F(StoreTest, PricesReadOfflineUntilTheStoreIsUpThenTheCataloguesOrXXX) {
    store->Setup().fault = Backends::Local::LocalStore::Fault::NoAnswer;
    Start();
    EXPECT_EQ(purchases->GetLocalizedPrice("kiro.gems.small"), "OFFLINE");
    EXPECT_EQ(purchases->GetPrice("kiro.gems.small"), -1);

    StartAgain();
    EXPECT_TRUE(purchases->IsInitialized());
    EXPECT_EQ(purchases->GetLocalizedPrice("kiro.gems.small"), "€1.99");
    EXPECT_FLOAT_EQ(purchases->GetPrice("kiro.gems.large"), 9.99f);
    EXPECT_EQ(purchases->GetLocalizedPrice("kiro.not.in.catalogue"), "XXX");
    EXPECT_EQ(purchases->GetPrice("kiro.not.in.catalogue"), -1);
    EXPECT_EQ(purchases->GetLocalizedPrice("kiro.gems.medium"), "XXX");  // sold, but not configured here
}

TEST_F(StoreTest, APurchaseThroughTheSheetIsHeardOnceBeforeTheStoreFinishesIt) {
    Start();
    int unfinishedWhenHeard = -1;
    purchases->PurchaseSucceeded().Subscribe(purchases, 2, [&](const Purchases::StoreProduct& p) {
        unfinishedWhenHeard = store->UnfinishedCount();
        EXPECT_EQ(p.isoCurrencyCode, "EUR");
        EXPECT_FALSE(p.transactionId.empty());
        EXPECT_FALSE(p.receipt.empty());
    });
    purchases->BuyProduct("kiro.gems.small");
    Frames(2);
    ASSERT_TRUE(store->IsSheetShowing());
    EXPECT_EQ(Heard(), "");
    Press("Buy");
    Frames(2);
    EXPECT_EQ(Heard(), "PurchaseSucceeded kiro.gems.small");
    EXPECT_EQ(unfinishedWhenHeard, 1);
    EXPECT_EQ(store->UnfinishedCount(), 0);
    EXPECT_EQ(everything.find("no money was charged"), std::string::npos) << "a receipt was logged";

    // A consumable can be bought again at once.
    purchases->BuyProduct("kiro.gems.small");
    Frames(2);
    Press("Buy");
    Frames(2);
    EXPECT_EQ(Heard(), "PurchaseSucceeded kiro.gems.small, PurchaseSucceeded kiro.gems.small");
}

TEST_F(StoreTest, APaidPurchaseNobodyHeardIsKeptAndHandedOverWithoutASecondPayment) {
    // Paid for just as the game closed: the store holds the transaction, unfinished.
    Start();
    purchases->BuyProduct("kiro.gems.large");
    Frames(2);
    purchases->object().Destroy();
    Frames(1);
    store->AnswerSheet(true);
    Frames(2);
    ASSERT_EQ(store->UnfinishedCount(), 1);

    // At the next start the store hands it over; nobody asked for it, so nothing is granted yet.
    StartAgain();
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(store->UnfinishedCount(), 1);

    // Bought again: handed over after the call, with no sheet, and then finished.
    purchases->BuyProduct("kiro.gems.large");
    EXPECT_EQ(Heard(), "");
    Frames(2);
    EXPECT_FALSE(store->IsSheetShowing());
    EXPECT_EQ(Heard(), "PurchaseSucceeded kiro.gems.large");
    EXPECT_EQ(store->UnfinishedCount(), 0);

    // The next purchase of it is an ordinary one.
    StartAgain();
    purchases->BuyProduct("kiro.gems.large");
    Frames(2);
    EXPECT_TRUE(store->IsSheetShowing());
    store->AnswerSheet(false);
    Frames(2);
    EXPECT_EQ(Heard(), "PurchaseFailed kiro.gems.large UserCancelled");
}

}  // namespace
}  // namespace Kiro::OnlineTest

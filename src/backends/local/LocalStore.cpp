/*
 * Carries a purchase from request to finished transaction over several frames. Initialize picks
 * the wanted products from the catalogue and hands leftover transactions to the listener.
 * InitiatePurchase puts up the sheet, Answer takes it down, and on a later frame Settle writes a
 * row and Deliver passes the purchase on. The row stays until the listener accepts it in
 * ProcessPurchase or ConfirmPendingPurchase names it. All state lives in one shared Shop, which
 * delayed callbacks hold weakly, so they do nothing once the store is gone.
 */
#include "backends/local/LocalStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "backends/local/Sqlite.h"
#include "backends/local/StoreCatalogue.h"
#include "engine/assets/Assets.h"
#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "engine/device/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Backends::Local {

REGISTER_DATA(StoreCatalogue, "Kiro.Backends.StoreCatalogue");

// Known currencies put their symbol in front, others their code behind: 4.99 gives "€4.99" for EUR
// and "4.99 CHF" for CHF.
std::string PriceText(double price, const std::string& currency) {
    if (currency == "EUR") return fmt::format("€{:.2f}", price);
    if (currency == "USD") return fmt::format("${:.2f}", price);
    if (currency == "GBP") return fmt::format("£{:.2f}", price);
    return fmt::format("{:.2f} {}", price, currency);
}

namespace {

// AUTOINCREMENT keeps SQLite from reusing the serial of a deleted row, so the id of a finished
// transaction is not given to a later purchase.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS transactions ("
    " serial INTEGER PRIMARY KEY AUTOINCREMENT,"
    " product_id TEXT NOT NULL,"
    " bought_at TEXT NOT NULL);";

constexpr const char* TransactionPrefix = "local-";
constexpr float RiseDistance = 1000;  // reference pixels
constexpr float RiseSeconds = 0.35f;

/// Calls `fn` in the routine phase of a later frame.
void NextFrame(std::function<void()> fn) {
    Engine::Assets::Get().AddPending([] { return true; }, std::move(fn));
}

// Makes a JSON string: quotes and backslashes are escaped, control characters dropped. The cast
// matters where char is signed, as the bytes of UTF-8 letters would otherwise be negative and be
// dropped too.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 32) out += c;
    }
    return out + "\"";
}

}  // namespace

// Held by a shared pointer so that callbacks due on a later frame, and the sheet's buttons, can
// refer to it weakly.
struct LocalStore::Shop : std::enable_shared_from_this<LocalStore::Shop> {
    Settings settings;
    SqliteFile db;
    bool initialised = false;
    std::vector<StoreItem> products;  // those the store returned, in the catalogue's order
    std::weak_ptr<IStoreListener> listener;
    // Empty while no sheet is up. `sheetProduct` belongs to it: both are set in OpenSheet and
    // cleared in Answer.
    Engine::Ref<Engine::Object> sheet;
    std::string sheetProduct;

    // An id the store does not sell gives an item with nothing but that id, so a failure can still
    // tell the listener which product it was about.
    StoreItem Product(const std::string& id) const {
        auto found = std::find_if(products.begin(), products.end(), [&](auto& p) { return p.id == id; });
        if (found != products.end()) return *found;
        StoreItem unknown;
        unknown.id = id;
        return unknown;
    }
    bool Knows(const std::string& id) const {
        return std::any_of(products.begin(), products.end(), [&](auto& p) { return p.id == id; });
    }

    void Start(const std::vector<ProductDefinition>& wanted);
    void Fail(StoreInitFailure reason) {
        if (auto l = listener.lock()) l->OnInitializeFailed(reason);
    }
    void PurchaseFailed(const std::string& id, StorePurchaseFailure reason) {
        if (auto l = listener.lock()) l->OnPurchaseFailed(Product(id), reason);
    }
    /// The unfinished transactions, oldest first, as purchases.
    std::vector<StoreItem> Unfinished();
    // The row's serial becomes the public id, so serial 7 is "local-7". Deliver and
    // ConfirmPendingPurchase cut the prefix off again to find the row.
    StoreItem Purchase(const std::string& serial, const std::string& productId) const {
        StoreItem p = Product(productId);
        p.transactionId = TransactionPrefix + serial;
        p.receipt = "{\"Store\":\"LocalStore\",\"TransactionID\":" + Quoted(p.transactionId) +
                    ",\"ProductID\":" + Quoted(productId) + ",\"Payload\":\"no money was charged\"}";
        return p;
    }
    void Deliver(const StoreItem& purchase);
    void OpenSheet(const std::string& id);
    void Answer(bool buy);
    void Settle(const std::string& id, bool buy);
};

void LocalStore::Shop::Start(const std::vector<ProductDefinition>& wanted) {
    if (settings.fault == Fault::InitFails) return Fail(settings.initFailure);
    if (!Engine::Application::NetworkReachable()) return Fail(StoreInitFailure::PurchasingUnavailable);
    std::string error;
    // The file stays open between starts, so a second Initialize reuses it.
    if (!db.IsOpen() && !db.Open(Engine::Files::DataPath(FileName), Schema, error)) {
        Engine::Log::Error("store: cannot open its transactions: {}", error);
        return Fail(StoreInitFailure::PurchasingUnavailable);
    }
    std::vector<CatalogueProduct> catalogue;
    try {
        catalogue = Engine::Assets::Get().Data<StoreCatalogue>(CatalogueAsset).products;
    } catch (const std::exception& e) {
        Engine::Log::Error("store: no catalogue: {}", e.what());
        return Fail(StoreInitFailure::AppNotKnown);
    }
    // Walks the catalogue, not the wanted list, so the catalogue decides the order. A wanted id it
    // lacks is left out without an error; the start fails only when nothing at all is left.
    products.clear();
    for (auto& entry : catalogue) {
        if (std::none_of(wanted.begin(), wanted.end(), [&](auto& w) { return w.id == entry.id; })) continue;
        StoreItem item;
        item.id = entry.id;
        item.availableToPurchase = entry.available;
        item.price = entry.price;
        item.currency = entry.currency;
        item.priceText = PriceText(entry.price, entry.currency);
        item.title = entry.title;
        item.description = entry.description;
        products.push_back(std::move(item));
    }
    if (products.empty()) return Fail(StoreInitFailure::NoProductsAvailable);
    initialised = true;
    auto l = listener.lock();
    if (!l) return;
    // The listener gets the products before any leftover purchase, so it can know them by the time
    // ProcessPurchase is called.
    l->OnInitialized(products);
    // Purchases paid for but not finished (the game closed before, or the listener kept them) come again.
    for (auto& purchase : Unfinished()) Deliver(purchase);
}

// A failed read is logged and gives an empty list, the same result as having no transactions.
std::vector<StoreItem> LocalStore::Shop::Unfinished() {
    std::vector<StoreItem> out;
    std::string error;
    auto rows = db.Query("SELECT serial, product_id FROM transactions ORDER BY serial", {}, error);
    if (!rows) {
        Engine::Log::Error("store: cannot read its transactions: {}", error);
        return out;
    }
    for (auto& row : *rows)
        if (row.size() == 2 && row[0] && row[1]) out.push_back(Purchase(*row[0], *row[1]));
    return out;
}

// True from ProcessPurchase means the listener is done, and the row is deleted. False keeps the
// row until ConfirmPendingPurchase. If the delete fails, the purchase is handed over again at the
// next start.
void LocalStore::Shop::Deliver(const StoreItem& purchase) {
    auto l = listener.lock();
    if (!l) return;  // stays unfinished, handed over at the next start
    if (!l->ProcessPurchase(purchase)) return;
    const std::string serial = purchase.transactionId.substr(std::string_view(TransactionPrefix).size());
    std::string error;
    if (!db.Run("DELETE FROM transactions WHERE serial = ?", {serial}, error))
        Engine::Log::Error("store: cannot finish transaction {}: {}", purchase.transactionId, error);
}

void LocalStore::Shop::OpenSheet(const std::string& id) {
    const StoreItem item = Product(id);
    auto card = Engine::Assets::Get().InstantiateNow(SheetTemplate);
    auto text = [&](const char* path, const std::string& value) {
        if (auto* o = card->Find(path))
            if (auto* t = o->GetComponent<Engine::Text>()) t->SetText(value);
    };
    text("Sheet/Title", item.title.empty() ? item.id : item.title);
    text("Sheet/Description", item.description);
    text("Sheet/Price", item.priceText);
    auto* buy = card->Find("Sheet/Buy");
    auto* cancel = card->Find("Sheet/Cancel");
    auto* buyButton = buy ? buy->GetComponent<Engine::Button>() : nullptr;
    auto* cancelButton = cancel ? cancel->GetComponent<Engine::Button>() : nullptr;
    // Without both buttons the player could not answer. The card is released before `sheet` is
    // set, so the failed attempt does not block later purchases.
    if (!buyButton || !cancelButton) {
        Engine::Assets::Get().ReleaseInstance(*card);
        Engine::Log::Error("store: the sheet {} has no buy or cancel button", SheetTemplate);
        return PurchaseFailed(id, StorePurchaseFailure::Unknown);
    }
    // Weak, because the card belongs to the scene and can outlive the store; a tap then does
    // nothing.
    std::weak_ptr<Shop> self = weak_from_this();
    buyButton->onClick.Subscribe(card.Get(), 0, [self] {
        if (auto s = self.lock()) s->Answer(true);
    });
    cancelButton->onClick.Subscribe(card.Get(), 0, [self] {
        if (auto s = self.lock()) s->Answer(false);
    });
    sheet = card;
    sheetProduct = id;
    // It rises from below the screen, in real time: the mini shop stops the game's clock.
    if (auto* panel = card->Find("Sheet"))
        if (auto* rect = panel->GetComponent<Engine::RectTransform>()) {
            // The template's own position is where the sheet comes to rest. With a rest height of
            // 40 it starts at 40 - 1000 = -960 and moves back to 40, while x stays put.
            const glm::vec2 rest = rect->AnchoredPosition();
            // The sheet can be answered before the rise ends, so each step checks that the panel
            // still exists.
            Engine::Ref<Engine::RectTransform> moved(rect);
            rect->SetAnchoredPosition(rest - glm::vec2(0, RiseDistance));
            Engine::Tween::Value<float>(*rect, rest.y - RiseDistance, rest.y, RiseSeconds,
                                        [moved, rest](float y) {
                                            if (moved) moved->SetAnchoredPosition({rest.x, y});
                                        })
                .Eased(Engine::Ease::OutBack)
                .Unscaled();
        }
}

void LocalStore::Shop::Answer(bool buy) {
    // The first answer clears `sheet`, so a second tap or a late AnswerSheet ends here and cannot
    // settle the purchase twice.
    if (!sheet) return;
    sheet->SetActive(false);
    Engine::Assets::Get().ReleaseInstance(*sheet);
    sheet = {};
    const std::string id = std::exchange(sheetProduct, {});
    // The sheet goes at once; its answer comes on the next frame, as a platform's would.
    NextFrame([weak = weak_from_this(), id, buy] {
        if (auto s = weak.lock()) s->Settle(id, buy);
    });
}

// The row is written before the listener hears of the purchase. If the game closes between the
// two, the next start finds the row and delivers it.
void LocalStore::Shop::Settle(const std::string& id, bool buy) {
    if (!buy) return PurchaseFailed(id, StorePurchaseFailure::UserCancelled);
    if (settings.fault == Fault::PurchaseFails) return PurchaseFailed(id, settings.purchaseFailure);
    char when[32];
    std::string error;
    // RETURNING gives the new serial from the insert itself, with no second query.
    auto rows = db.Query("INSERT INTO transactions (product_id, bought_at) VALUES (?, ?) RETURNING serial",
                         {id, std::string(Engine::Time::LocalNow().ToText(when))}, error);
    // With no serial there is no id to finish the purchase by later, so it is reported as failed
    // and not delivered.
    if (!rows || rows->empty() || rows->front().empty() || !rows->front()[0]) {
        Engine::Log::Error("store: cannot keep the transaction of {}: {}", id, error);
        return PurchaseFailed(id, StorePurchaseFailure::Unknown);
    }
    Deliver(Purchase(*rows->front()[0], id));
}

LocalStore::LocalStore() : shop(std::make_shared<Shop>()) {}

// A sheet still up belongs to the scene, which goes with the runtime.
LocalStore::~LocalStore() = default;

LocalStore::Settings& LocalStore::Setup() { return shop->settings; }

void LocalStore::Initialize(const std::vector<ProductDefinition>& products,
                            std::weak_ptr<IStoreListener> listener) {
    // Replaced at once, even when the start never answers, so later purchase results go to the new
    // listener.
    shop->listener = std::move(listener);
    if (shop->settings.fault == Fault::NoAnswer) return;
    NextFrame([weak = std::weak_ptr<Shop>(shop), products] {
        if (auto s = weak.lock()) s->Start(products);
    });
}

// The checks run on a later frame too, so the listener is not called back from inside this call.
// Their order decides which reason is given when several apply: not started, not for sale, then
// already pending.
void LocalStore::InitiatePurchase(const std::string& productId) {
    NextFrame([weak = std::weak_ptr<Shop>(shop), productId] {
        auto s = weak.lock();
        if (!s) return;
        if (!s->initialised) return s->PurchaseFailed(productId, StorePurchaseFailure::PurchasingUnavailable);
        if (!s->Knows(productId) || !s->Product(productId).availableToPurchase)
            return s->PurchaseFailed(productId, StorePurchaseFailure::ProductUnavailable);
        // One sheet at a time, whichever product it is for.
        if (s->sheet) return s->PurchaseFailed(productId, StorePurchaseFailure::ExistingPurchasePending);
        // A product bought but not yet finished cannot be bought again; other products still can.
        for (auto& open : s->Unfinished())
            if (open.id == productId)
                return s->PurchaseFailed(productId, StorePurchaseFailure::ExistingPurchasePending);
        s->OpenSheet(productId);
    });
}

// Deletes at once, not on a later frame. Ids without this store's prefix are ignored, and a serial
// already deleted matches no row.
void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
    const std::string_view prefix = TransactionPrefix;
    if (!transactionId.starts_with(prefix)) return;
    std::string error;
    if (!shop->db.Run("DELETE FROM transactions WHERE serial = ?", {transactionId.substr(prefix.size())},
                      error))
        Engine::Log::Error("store: cannot finish transaction {}: {}", transactionId, error);
}

bool LocalStore::IsSheetShowing() const { return static_cast<bool>(shop->sheet); }

void LocalStore::AnswerSheet(bool buy) { shop->Answer(buy); }

int LocalStore::UnfinishedCount() const {
    // The file is opened by the start, so before that the count is 0 even if the file holds
    // transactions.
    if (!shop->db.IsOpen()) return 0;
    return static_cast<int>(shop->Unfinished().size());
}

}  // namespace Backends::Local

// The purchase result, out-of-currency and connection screens from the real overlay: their shown and
// closed events follow the screen's activation exactly, the success screen shows what was bought, the
// out-of-currency popup grants the missing amount before it closes, and try-again is reported. The
// picture test writes each screen at 4:3, 16:9 and 21:9 to build/<preset>/popup-*.png.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/services/ServiceLocator.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestData.h"
#include "meta/shop/ShopItemData.h"
#include "online/OnlineFixture.h"
#include "screens/overlay/CloseScreenButton.h"
#include "screens/overlay/OutOfCurrencyScreenController.h"
#include "screens/overlay/OverlayUIController.h"
#include "screens/overlay/PurchaseCanceledScreenController.h"
#include "screens/overlay/PurchaseSucceededScreenController.h"
#include "screens/overlay/WaitForInternetConnectionScreenController.h"

namespace {

using Kiro::Meta::ShopItemType;
using ZUB::Common::ServiceLocator::ServiceLocator;

// Opens the screens through the overlay and records, in order, each shown and closed event in one
// list. Comparing the whole list catches a missing event, a repeated one and a wrong order alike.
// The base fixture supplies the events, the services and the currency balances.
class PurchaseScreensTest : public Kiro::OnlineTest::OnlineFixture {
protected:
    PurchaseScreensTest() : OnlineFixture(KIRO_ASSET_DIR) {
        Engine::Screen::SetSize(1920, 1080);
        root = runtime.GetAssets().InstantiateNow("screens/overlay");
        overlay = root->GetComponent<Kiro::UI::OverlayUIController>();
        ServiceLocator::Current()->Register<Kiro::UI::IOverlayUI>(overlay);
        // Makes a handler that appends its label. It captures this, so the handlers must not fire
        // once the fixture's members are gone; the destructor sees to that by closing the screens
        // first.
        auto log = [this](const char* what) { return [this, what] { heard.emplace_back(what); }; };
        auto* owner = services.Get();
        events->PurchaseSucceededScreenShown().Subscribe(owner, 1, log("succeeded shown"));
        events->PurchaseSucceededScreenClosed().Subscribe(owner, 2, log("succeeded closed"));
        events->PurchaseCanceledScreenShown().Subscribe(owner, 3, log("canceled shown"));
        events->PurchaseCanceledScreenClosed().Subscribe(owner, 4, log("canceled closed"));
        events->PurchaseFailedScreenShown().Subscribe(owner, 5, log("failed shown"));
        events->PurchaseFailedScreenClosed().Subscribe(owner, 6, log("failed closed"));
        Frames(1);
    }
    ~PurchaseScreensTest() override {
        // Screens that close as the scene goes would report to this fixture after it has gone.
        root->SetActive(false);
        Engine::Screen::Reset();
    }

    // Sets the type only. A test that needs more, such as a chest, fills it in before showing the
    // item.
    Kiro::Meta::ShopItemData& Item(ShopItemType type) {
        auto& item = Make<Kiro::Meta::ShopItemData>();
        item.shopItemType = type;
        return item;
    }
    Kiro::UI::PurchaseSucceededScreenController& Succeeded() const {
        return *overlay->purchaseSucceededScreenCtrl;
    }
    // Spells out which containers are active. The coin and gem words carry a trailing space and
    // the last one does not, so gems alone give "gems " and a chest alone gives "bento".
    std::string Contents() const {
        auto& s = Succeeded();
        return std::string(s.coinContainer->ActiveSelf() ? "coins " : "") +
               (s.gemContainer->ActiveSelf() ? "gems " : "") +
               (s.bentoContainer->ActiveSelf() ? "bento" : "");
    }
    // Fires the button's event directly, without going through pointer input, so it works whatever
    // lies over the button. The path is relative to the given screen.
    static void Click(Engine::Object& screen, const char* path) {
        screen.Find(path)->GetComponent<Engine::Button>()->onClick.Invoke();
    }

    std::vector<std::string> heard;
    Engine::Ref<Engine::Object> root;
    Kiro::UI::OverlayUIController* overlay = nullptr;
};

TEST_F(PurchaseScreensTest, TheSuccessScreenShowsWhatWasBoughtAndNothingOnceClosed) {
    overlay->ShowPurchaseSucceeded(Item(ShopItemType::Gem));
    EXPECT_EQ(Contents(), "gems ");
    // A second purchase while it is open changes what it shows but is not a second opening.
    overlay->ShowPurchaseSucceeded(Item(ShopItemType::Coin));
    EXPECT_EQ(Contents(), "coins ");
    overlay->ShowPurchaseSucceeded(Item(ShopItemType::Customization));
    EXPECT_EQ(Contents(), "coins ") << "a gear item leaves the contents as they are";
    Click(Succeeded().object(), "Card/Button");
    EXPECT_FALSE(Succeeded().object().ActiveSelf());
    EXPECT_EQ(Contents(), "");
    // The same kind of item showed coins a moment ago because it leaves the contents alone; empty
    // contents now prove that closing cleared them.
    overlay->ShowPurchaseSucceeded(Item(ShopItemType::Customization));
    EXPECT_EQ(Contents(), "") << "after a close a gear item shows none";
    // Four shows and one close give three events: only a change from closed to open, or back, is
    // announced.
    EXPECT_EQ(heard, (std::vector<std::string>{"succeeded shown", "succeeded closed", "succeeded shown"}));
}

TEST_F(PurchaseScreensTest, ABoughtChestShowsInItsTiersSkin) {
    auto& chest = Make<Kiro::Meta::ChestData>();
    chest.chestSkinName = "coral";
    auto& item = Item(ShopItemType::Bento);
    // The skin comes from the chest linked to the item, so the link has to be there before the
    // screen is shown.
    item.chestData = chest;
    overlay->ShowPurchaseSucceeded(item);
    EXPECT_EQ(Contents(), "bento");
    EXPECT_EQ(Succeeded().chestIcon->skin, "coral");
}

TEST_F(PurchaseScreensTest, CanceledAndFailedAnnounceOpeningAndClosingAlsoWhenTheOverlayGoesOff) {
    overlay->ShowPurchaseCanceled(ShopItemType::Gem);
    // Asked for again while already open, the screen must not announce a second opening.
    overlay->ShowPurchaseCanceled(ShopItemType::Gem);
    overlay->ShowPurchaseFailed(ShopItemType::Coin);
    // Closes the canceled screen by its button and leaves the failed one open, so that switching
    // off the root below has one screen left to close.
    Click(overlay->purchasedCanceledScreenCtrl->object(), "Card/Button");
    // The failed screen goes off with its parent: it still says so.
    root->SetActive(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"canceled shown", "failed shown", "canceled closed",
                                               "failed closed"}));
}

TEST_F(PurchaseScreensTest, TheGameResetClosesAnOpenSuccessScreen) {
    overlay->ShowPurchaseSucceeded(Item(ShopItemType::Coin));
    // The reset has to close the screen by the normal route, so that whoever waits for the closed
    // event still hears it.
    events->InvokeGameReset();
    EXPECT_EQ(heard, (std::vector<std::string>{"succeeded shown", "succeeded closed"}));
}

TEST_F(PurchaseScreensTest, OutOfCurrencyGrantsTheMissingAmountBeforeItCloses) {
    auto& popup = *overlay->outOfCurrencyScreenCtrl;
    std::vector<std::string> said;
    auto* owner = services.Get();
    popup.ScreenOpened.Subscribe(owner, 1, [&] { said.emplace_back("opened"); });
    // Notes the balance at the moment of the event. "purchased 32" is 7 + 25, which shows that the
    // gems were already granted when the event fired, and its place in the list shows that this
    // came before the close.
    popup.CurrencyPurchased.Subscribe(
        owner, 2, [&] { said.push_back("purchased " + std::to_string(gems.availableAmount)); });
    popup.ScreenClosed.Subscribe(owner, 3, [&] { said.emplace_back("closed"); });
    popup.Show("NOT ENOUGH GEMS", Kiro::Meta::CurrencyType::Gem, 25);
    EXPECT_EQ(popup.headerText->GetText(), "NOT ENOUGH GEMS");
    EXPECT_EQ(popup.missingAmountText->GetText(), "25");
    Click(popup.object(), "Card/Button");
    EXPECT_EQ(gems.availableAmount, 7 + 25);
    EXPECT_FALSE(popup.object().ActiveSelf());
    // The second round leaves by the close button. It adds an opening and a closing to the list
    // but no purchase, and the coins stay at 120.
    popup.Show("NOT ENOUGH COINS", Kiro::Meta::CurrencyType::Coin, 40);
    Click(popup.object(), "Card/Close");
    EXPECT_EQ(coins.availableAmount, 120) << "closing grants nothing";
    EXPECT_EQ(said, (std::vector<std::string>{"opened", "purchased 32", "closed", "opened", "closed"}));
}

TEST_F(PurchaseScreensTest, TryAgainIsReportedWhileTheConnectionScreenShows) {
    auto* screen = overlay->WaitForConnectionScreenCtrl();
    ASSERT_NE(screen, nullptr);
    int tries = 0;
    screen->TryAgainPressed().Subscribe(services.Get(), 1, [&] { ++tries; });
    screen->SetActive(true);
    // The overlay hands out the screen by its interface, which is enough to show it and to
    // subscribe; the button itself is reached through the concrete class.
    auto& button = *dynamic_cast<Kiro::UI::WaitForInternetConnectionScreenController*>(screen)->TryAgainBtn();
    button.onClick.Invoke();
    screen->SetActive(false);
    // The same click with the screen off must not be reported, which keeps the count at 1.
    button.onClick.Invoke();
    EXPECT_EQ(tries, 1);
}

TEST_F(PurchaseScreensTest, Pictures) {
    std::string whyNot;
    if (!Engine::Graphics::EnsureContext(&whyNot)) GTEST_SKIP() << whyNot;
    runtime.GetAssets().InstantiateNow("screens/splash");
    // Gives the gem currency an icon to draw before any screen is opened.
    gems.itemIcon = Engine::Sprite("creatures/pickups/gem#gem");
    auto& chest = Make<Kiro::Meta::ChestData>();
    chest.chestSkinName = "treasure";
    auto& bento = Item(ShopItemType::Bento);
    bento.chestData = chest;
    struct Shot {
        const char* name;
        // A std::function rather than a plain function pointer, because the openers capture the
        // fixture and the chest item.
        std::function<void()> open;
    };
    const Shot shots[] = {
        {"succeeded-coins", [&] { overlay->ShowPurchaseSucceeded(Item(ShopItemType::Coin)); }},
        {"succeeded-gems", [&] { overlay->ShowPurchaseSucceeded(Item(ShopItemType::Gem)); }},
        {"succeeded-bento", [&] { overlay->ShowPurchaseSucceeded(bento); }},
        {"canceled", [&] { overlay->ShowPurchaseCanceled(ShopItemType::Gem); }},
        {"failed", [&] { overlay->ShowPurchaseFailed(ShopItemType::Gem); }},
        {"out-of-gems",
         [&] {
             overlay->outOfCurrencyScreenCtrl->Show("NOT ENOUGH GEMS", Kiro::Meta::CurrencyType::Gem, 25);
         }},
        {"connection", [&] { overlay->WaitForConnectionScreenCtrl()->SetActive(true); }},
    };
    // The height is always 1080, so the widths give the ratios: 1440 / 1080 is 4:3, 1920 / 1080 is
    // 16:9 and 2520 / 1080 is 21:9. Seven screens at three sizes make 21 pictures.
    const std::pair<int, const char*> sizes[] = {{1440, "4x3"}, {1920, "16x9"}, {2520, "21x9"}};
    for (auto [width, aspect] : sizes) {
        Engine::Screen::SetSize(width, 1080);
        for (const auto& shot : shots) {
            shot.open();
            // Lets the screen settle at the new size before the picture is taken.
            Seconds(0.5f);
            ASSERT_TRUE(Engine::Graphics::Get().Screenshot(std::string(KIRO_BIN_DIR "/popup-") + shot.name +
                                                           "-" + aspect + ".png"));
            // Each picture must start from a clear overlay. The reset is followed by switching off
            // the out-of-currency popup and the connection screen directly, so neither can remain
            // over the next shot.
            events->InvokeGameReset();
            overlay->outOfCurrencyScreenCtrl->object().SetActive(false);
            overlay->WaitForConnectionScreenCtrl()->SetActive(false);
        }
    }
}

}  // namespace

// The fridge as content builds it: a tile per ingredient in the fridge's order, the sell panel's share
// and coins, what a tile without a screen shows, the debug button, and the fill meter.

#include <string>

#include "core/services/ServiceLocator.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/MetaFixture.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/fridge/FridgeData.h"
#include "meta/fridge/FridgeMeterController.h"
#include "meta/fridge/FridgeScreenController.h"
#include "meta/fridge/IngredientController.h"
#include "meta/fridge/SellIngredientsController.h"

using namespace Kiro::Meta;

namespace Kiro::MetaTest {
namespace {

// Builds the fridge screen from content under a canvas, with a coin balance of 100 and a
// registered currency manager for the sales. The tests and the screen work on the same FridgeData,
// so a test sets amounts directly on the ingredients and then lets Initialize,
// UpdateAllIngredients or a button press bring the tiles up to date. Tiles are looked up anew from
// the container because a rebuild replaces them.
class FridgeScreenTest : public MetaFixture {
protected:
    // The balance is added in the initializer list because coins is a reference and has to be
    // bound there.
    FridgeScreenTest() : MetaFixture(KIRO_ASSET_DIR), coins(AddCurrency(CurrencyType::Coin, 100)) {
        Engine::Screen::SetSize(1920, 1080);
        auto& currencies = Engine::Object::Create("Currencies")->AddComponent<CurrencyManager>();
        ZUB::Common::ServiceLocator::ServiceLocator::Current()->Register<ICurrencyManager>(&currencies);
        fridge = &runtime.GetAssets().Data<FridgeData>("meta/fridge/fridge");
        // The meta data gets the loaded asset itself, so the amounts a test sets through fridge
        // are the ones the screen reads.
        meta.fridgeData = fridge;
        canvas = Engine::Object::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>().sortingOrder = 50;
        root = runtime.GetAssets().InstantiateNow("meta/fridge", {canvas, {}, 0, false});
        screen = root->GetComponent<FridgeScreenController>();
        Frames(1);
    }
    // Replaced tiles remain children of the container until a frame has passed, so those already
    // marked for destruction are skipped. Counting raw children right after a rebuild could
    // include both generations.
    std::vector<IngredientController*> Tiles() const {
        std::vector<IngredientController*> tiles;
        for (auto& child : screen->container->Children())
            if (!child->IsBeingDestroyed())
                if (auto* tile = child->GetComponent<IngredientController>()) tiles.push_back(tile);
        return tiles;
    }
    // Throws on an unknown name, so a misspelt ingredient fails the test with a message instead of
    // handing out a null tile.
    IngredientController& TileOf(const std::string& name) const {
        for (auto* tile : Tiles())
            if (tile->Data()->ingredientName == name) return *tile;
        throw std::runtime_error("no tile for " + name);
    }

    CurrencyData& coins;
    FridgeData* fridge = nullptr;
    Engine::Ref<Engine::Object> canvas, root;
    FridgeScreenController* screen = nullptr;
};

TEST_F(FridgeScreenTest, ATilePerIngredientInOrderAndARebuildReplacesThem) {
    ASSERT_TRUE(screen);
    // The indices used on this list in the tests, up to 5, rely on these eight entries.
    ASSERT_EQ(fridge->allIngredients.size(), 8u);
    screen->Initialize(meta);
    auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 8u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Compares the objects themselves, not their names, so both the order and the identity of
        // the data are checked.
        EXPECT_EQ(tiles[i]->Data(), fridge->allIngredients[i].Get());
        EXPECT_TRUE(tiles[i]->iconImg->GetSprite().IsSet()) << "every ingredient has its picture";
    }
    fridge->allIngredients[2]->availableAmount = 12;
    screen->UpdateAllIngredients();
    // Read before a frame has run, so this counts the new tiles alone; after the frame the
    // container's raw child count has to agree.
    EXPECT_EQ(Tiles().size(), 8u) << "the old tiles are gone";
    Frames(1);
    EXPECT_EQ(screen->container->Children().size(), 8u);
    EXPECT_EQ(Tiles()[2]->amountText->GetText(), "12");

    screen->Show();
    // Showing and hiding go through the canvas group. Alpha alone would leave an invisible screen
    // in the way of presses, which is why blocksRaycasts is checked as well after back.
    EXPECT_EQ(root->GetComponent<Engine::CanvasGroup>()->alpha, 1);
    screen->backBtn->onClick.Invoke();
    EXPECT_EQ(root->GetComponent<Engine::CanvasGroup>()->alpha, 0);
    EXPECT_FALSE(root->GetComponent<Engine::CanvasGroup>()->blocksRaycasts);
}

// Half of 7 is 3.5, which is cut down to 3: the player sells 3, keeps 4 and is paid three times
// the ingredient's price.
TEST_F(FridgeScreenTest, HalfOfSevenSellsThreeAndPaysTheCoinsShownOnce) {
    auto& tuna = *fridge->GetIngredientByName("Tuna");
    tuna.availableAmount = 7;
    screen->Initialize(meta);
    auto& tile = TileOf("Tuna");
    tile.sellButton->onClick.Invoke();
    auto& panel = *screen->SellPanelCtrl();
    panel.slider->SetValue(0.5f);
    EXPECT_EQ(panel.CurrentAmount(), 3);
    EXPECT_EQ(panel.sellAmountText->GetText(), "3");
    EXPECT_EQ(panel.getCoinsText->GetText(), std::to_string(3 * tuna.sellsFor));
    // Gives the panel time to slide in; its height is then compared within a small tolerance.
    Seconds(0.4f);
    EXPECT_NEAR(panel.GetComponent<Engine::RectTransform>()->AnchoredPosition().y,
                SellIngredientsController::ShownY, 0.01f);

    panel.sellBtn->onClick.Invoke();
    EXPECT_EQ(tuna.availableAmount, 4);
    EXPECT_EQ(coins.availableAmount, 100 + 3 * tuna.sellsFor);
    EXPECT_EQ(tile.amountText->GetText(), "4");
    // No time passes between the two presses, so the panel is still on its way out with 4 tuna
    // left to sell. Both the balance and the stock must stay as the first sale left them.
    panel.sellBtn->onClick.Invoke();
    EXPECT_EQ(coins.availableAmount, 100 + 3 * tuna.sellsFor)
        << "a second press while it slides away pays nothing";
    EXPECT_EQ(tuna.availableAmount, 4);
    Seconds(0.4f);
    EXPECT_NEAR(panel.GetComponent<Engine::RectTransform>()->AnchoredPosition().y,
                SellIngredientsController::HiddenY, 0.01f);
}

// An empty first argument to Initialize means the tile has no screen. It then shows the 3
// collected and not the 20 stored, and offers no sale.
TEST_F(FridgeScreenTest, ALoneTileShowsTheRunsCatchAndTheDebugButtonAddsTen) {
    auto tileObj = runtime.GetAssets().InstantiateNow("meta/fridge/tile", {canvas, {}, 0, false});
    auto& tile = *tileObj->GetComponent<IngredientController>();
    auto& squid = *fridge->GetIngredientByName("Squid");
    squid.availableAmount = 20;
    squid.collectedAmount = 3;
    tile.Initialize({}, &squid);
    EXPECT_EQ(tile.amountText->GetText(), "3");
    EXPECT_FALSE(tile.sellButton->object().ActiveSelf());
    EXPECT_FALSE(tile.debugButton->object().ActiveSelf());
    // The tile is already set up when the event arrives, so it has to react to it while alive.
    events->InvokeShowDebugButtons(true);
    ASSERT_TRUE(tile.debugButton->object().ActiveSelf());
    tile.debugButton->onClick.Invoke();
    // The debug press raises the stored amount, 20 to 30, not the collected amount the tile
    // displays.
    EXPECT_EQ(squid.availableAmount, 30);
}

TEST_F(FridgeScreenTest, TheMeterCountsEverythingStoredAgainstFiveHundred) {
    auto* meter = root->GetComponentInChildren<FridgeMeterController>();
    ASSERT_TRUE(meter);
    // Clears whatever amounts the asset came with, so that the sum is known: 700 + 50 = 750.
    for (auto& ingredient : fridge->allIngredients) ingredient->availableAmount = 0;
    fridge->allIngredients[0]->availableAmount = 700;
    fridge->allIngredients[5]->availableAmount = 50;
    // The stock is already 750 here, yet the meter reads 0 until Initialize gives it the data. It
    // refreshes with the frame, hence a frame before each reading.
    Frames(1);
    EXPECT_EQ(meter->fridgeAmountText->GetText(), "Fridge: 0/500") << "nothing before it has the meta data";
    meter->Initialize(meta);
    Frames(1);
    EXPECT_EQ(meter->fridgeAmountText->GetText(), "Fridge: 750/500");
    // The text is not capped at the limit, and the fill may be 1 or more: 750 of 500 is one and a
    // half.
    EXPECT_GE(meter->fridgeMeterImg->fillAmount, 1) << "a full bar";
}

// A picture to look at: build/<preset>/fridge.png, the fridge with the sell panel up.
TEST_F(FridgeScreenTest, Picture) {
    std::string whyNot;
    // On a machine without a graphics context the picture is skipped with the reason, not failed.
    if (!Engine::Graphics::EnsureContext(&whyNot)) GTEST_SKIP() << whyNot;
    runtime.GetAssets().InstantiateNow("screens/splash");
    int amount = 3;
    // Raises the amount by 7 per ingredient, giving 10, 17, 24 up to 59, so that no two tiles show
    // the same number.
    for (auto& ingredient : fridge->allIngredients) ingredient->availableAmount = (amount += 7);
    screen->Initialize(meta);
    root->GetComponentInChildren<FridgeMeterController>()->Initialize(meta);
    screen->Show();
    TileOf("Salmon").sellButton->onClick.Invoke();
    screen->SellPanelCtrl()->slider->SetValue(0.6f);
    // Longer than the 0.4 seconds after which the sell test finds the panel in place, so the
    // picture shows it at rest.
    Seconds(0.6f);
    ASSERT_TRUE(Engine::Graphics::Get().Screenshot(KIRO_BIN_DIR "/fridge.png"));
}

}  // namespace
}  // namespace Kiro::MetaTest

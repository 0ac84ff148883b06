// A chest bought in the shop opens on the chest reward screen, which draws and grants it: on the game's
// own tile, confirm panel and reward screen templates. Also a chest handed out while the game quits.

#include <utility>

#include "../MetaFixture.h"
#include "RewardScreenHub.h"
#include "core/services/ServiceLocator.h"
#include "engine/ui/Button.h"
#include "meta/chests/ChestData.h"
#include "meta/chests/ChestRewardScreenController.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/flow/IMetaUI.h"
#include "meta/shop/ConfirmScreenController.h"
#include "meta/shop/ShopItemController.h"
#include "meta/shop/ShopItemData.h"
#include "meta/shop/ShopItemGrant.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;
using ZUB::Common::ServiceLocator::ServiceLocator;

/// Hands a chest out from its own quit handler, as a paid offer whose success screen is still up does.
class QuittingSeller : public Engine::Component {
public:
    Engine::Ref<ShopItemData> item;
    void OnApplicationQuit() override { GrantShopItem(*item, nullptr, nullptr); }
};

/// Reads the balances when the save service would write them: last of all quit handlers.
class SaveProbe : public Engine::Component {
public:
    Engine::Ref<CurrencyData> coins, gems;
    std::pair<int, int>* saved = nullptr;  // outlives the scene
    void OnApplicationQuit() override { *saved = {coins->availableAmount, gems->availableAmount}; }
};

REGISTER_COMPONENT(QuittingSeller, "Kiro.MetaTest.QuittingSeller");
REGISTER_COMPONENT(SaveProbe, "Kiro.MetaTest.SaveProbe");

class ChestPurchaseTest : public MetaFixture {
protected:
    ChestPurchaseTest() : MetaFixture(KIRO_ASSET_DIR) {
        auto services = Engine::Object::Create("Purchase services");
        auto& currencies = services->AddComponent<CurrencyManager>();
        ServiceLocator::Current()->Register<ICurrencyManager>(&currencies);
        coins = &AddCurrency(CurrencyType::Coin, 100);
        gems = &AddCurrency(CurrencyType::Gem, 70);
        chest.type = ChestType::Six;
        chest.chestSkinName = "coral";
        chest.specificRewards = {{*coins, 300}, {*gems, 8}};
        offer.shopItemType = ShopItemType::Bento;
        offer.price = 60;
        offer.priceType = CurrencyType::Gem;
        offer.outputAmount = 1;
        offer.chestData = chest;
        confirm = Engine::Assets::Get()
                      .InstantiateNow("meta/shop/confirm")
                      ->GetComponent<ConfirmScreenController>();
        screenObj = Engine::Assets::Get().InstantiateNow("meta/chests/reward-screen");
        screen = screenObj->GetComponent<ChestRewardScreenController>();
        screen->Initialize(meta);
    }
    void RegisterHub() {
        auto& hub = Engine::Object::Create("Hub")->AddComponent<RewardScreenHub>();
        hub.screen = *screen;
        ServiceLocator::Current()->Register<IMetaUI>(&hub);
    }
    ShopItemController& Tile() {
        auto& tile =
            *Engine::Assets::Get().InstantiateNow("meta/shop/shop-tile")->GetComponent<ShopItemController>();
        tile.Initialize(offer);
        return tile;
    }

    ChestData chest;
    ShopItemData offer;
    CurrencyData *coins = nullptr, *gems = nullptr;
    ConfirmScreenController* confirm = nullptr;
    Engine::Ref<Engine::Object> screenObj;
    ChestRewardScreenController* screen = nullptr;
};

TEST_F(ChestPurchaseTest, ABoughtChestOpensOnTheRewardScreenAndIsPaidForAndGrantedOnce) {
    RegisterHub();
    auto& tile = Tile();
    tile.purchaseButton->onClick.Invoke();
    EXPECT_FALSE(screenObj->ActiveSelf());  // nothing before the confirmation
    confirm->confirmButton->onClick.Invoke();
    confirm->confirmButton->onClick.Invoke();
    EXPECT_EQ(gems->availableAmount, 10);
    ASSERT_TRUE(screenObj->ActiveSelf());
    ASSERT_EQ(screen->AllRewardCollectionInfo().size(), 2u);
    EXPECT_EQ(screen->AllRewardCollectionInfo()[0].amount, 300);
    EXPECT_TRUE(offer.isPurchased);
    // Left at once: what was drawn is granted, once.
    Seconds(0.2f);
    screen->Hide();
    screen->Hide();
    EXPECT_EQ(coins->availableAmount, 400);
    EXPECT_EQ(gems->availableAmount, 18);
}

TEST_F(ChestPurchaseTest, WithoutAChestRewardScreenAChestIsNotSold) {
    auto& tile = Tile();
    EXPECT_FALSE(CanGrantShopItem(offer));
    tile.purchaseButton->onClick.Invoke();
    confirm->confirmButton->onClick.Invoke();
    EXPECT_EQ(gems->availableAmount, 70);
    EXPECT_FALSE(offer.isPurchased);
    RegisterHub();
    offer.chestData = nullptr;
    EXPECT_FALSE(CanGrantShopItem(offer));
}

TEST_F(ChestPurchaseTest, AChestHandedOutWhileTheGameQuitsIsGrantedBeforeItEnds) {
    RegisterHub();
    Engine::Object::Create("Seller")->AddComponent<QuittingSeller>().item = offer;
    auto& save = Engine::Object::Create("Save")->AddComponent<SaveProbe>();
    save.coins = *coins;
    save.gems = *gems;
    std::pair<int, int> saved{-1, -1};
    save.saved = &saved;
    Frames();
    runtime.Quit();
    EXPECT_EQ(saved, (std::pair{400, 78}));
}

}  // namespace
}  // namespace Kiro::MetaTest

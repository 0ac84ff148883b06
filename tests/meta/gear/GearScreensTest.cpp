// The gear screen, its info panel and the character select screen, on their real templates over economy
// data made here: the preview reset, the panel's decision, buying, equipping, shards and characters.

#include <string>
#include <utility>

#include "../MetaFixture.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/chests/ChestRewardScreenController.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/flow/IMetaUI.h"
#include "meta/gear/CharacterContainerController.h"
#include "meta/gear/CharacterData.h"
#include "meta/gear/CharacterSelectScreenController.h"
#include "meta/gear/CustomizableObjectController.h"
#include "meta/gear/CustomizationData.h"
#include "meta/gear/CustomizationInfoScreen.h"
#include "meta/gear/CustomizationScreenController.h"
#include "meta/gear/State_CharacterContainer.h"
#include "meta/gear/State_CustomInfo.h"
#include "meta/shop/IMiniShop.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;
using Customization::CustomizationScreenController;
using ZUB::Common::ServiceLocator::ServiceLocator;

// Stands in for the mini shop and records what it was asked for, so a test can tell that a
// purchase fell short, in which currency and by how much. Hide does nothing and the counter never
// goes down, so IsActive stays true after the first Show.
class FakeMiniShop : public Engine::Component, public IMiniShop {
public:
    bool IsActive() const override { return shown > 0; }
    void Hide() override {}
    // The count adds up over the test, while type and amount hold the latest request alone.
    void Show(CurrencyType type, int amount) override {
        ++shown;
        missingType = type;
        missingAmount = amount;
    }
    int shown = 0;
    // Starts at a currency the purchases here don't use, so a recorded Coin proves that Show was
    // called with it.
    CurrencyType missingType = CurrencyType::Xp;
    int missingAmount = 0;
};

/// The hub as far as the gear screen reaches it: the chest opening screen, whose closing it follows.
class FakeHub : public Engine::Component, public IMetaUI {
public:
    // Null until a test assigns a reward screen.
    Engine::Ref<ChestRewardScreenController> ChestRewardScreenCtrl() const override { return rewardScreen; }
    void ActivateBlockerObj(bool, bool) override {}
    Engine::Routine AnimateCurrencies(Engine::Ref<Engine::Object>, Engine::Ref<Engine::Object>, float,
                                      CurrencyType, int) override {
        // Makes this a coroutine that finishes without animating or waiting.
        co_return;
    }
    void SettleCountUps() override {}
    Engine::Ref<ChestRewardScreenController> rewardScreen;
};

// Holds the economy that the screens work on: three characters, three heads, two upper bodies and
// 1000 coins. The tests change these objects directly, open a screen from its template, press its
// buttons and read the flags, the balance and the name of the current state. In the item data
// isSelected marks what is previewed, isEquipped what is worn and isPurchased what is owned, and
// much of the checking is about keeping the three apart.
class GearScreensTest : public MetaFixture {
protected:
    // The currency manager and the fake shop are registered before a test opens a screen, so both
    // can be found from the first press on.
    GearScreensTest() : MetaFixture(KIRO_ASSET_DIR) {
        auto services = Engine::Object::Create("Shop services");
        auto& currencies = services->AddComponent<CurrencyManager>();
        ServiceLocator::Current()->Register<ICurrencyManager>(&currencies);
        miniShop = &services->AddComponent<FakeMiniShop>();
        ServiceLocator::Current()->Register<IMiniShop>(miniShop);
        // Kept as a pointer because tests move this balance up and down between presses.
        coins = &AddCurrency(CurrencyType::Coin, 1000);
        AddCurrency(CurrencyType::Gem, 20);
        for (const char* name : {"Kiro", "Nomki", "Third"}) {
            auto& character = Make<CharacterData>();
            character.itemName = name;
            character.currencyData = *coins;
            meta.allCharacters.push_back(character);
        }
        // The first character starts as the one in use; the other two are neither owned nor
        // selected.
        meta.allCharacters[0]->isSelected = meta.allCharacters[0]->isPurchased = true;
        // The bandana and, below, the tank top are the defaults, worn and owned, so both
        // categories start with exactly one worn item. That is what the preview goes back to.
        bandana = &Gear(meta.allCustomHeads, "Bandana", ItemPurchaseType::None);
        bandana->isEquippedDefault = bandana->isEquipped = bandana->isPurchased = true;
        // Costs 600 of the 1000 coins: affordable once, and after that 400 are left.
        cap = &Gear(meta.allCustomHeads, "Captain Cap", ItemPurchaseType::Currency, 600);
        mask = &Gear(meta.allCustomHeads, "Diving Mask", ItemPurchaseType::Rewarded);
        tank = &Gear(meta.allCustomUpperBodies, "Tank Top", ItemPurchaseType::None);
        tank->isEquippedDefault = tank->isEquipped = tank->isPurchased = true;
        vest = &Gear(meta.allCustomUpperBodies, "Life Vest", ItemPurchaseType::Rewarded);
        // A complete set of shards, owned but not worn, so the panel can offer to equip it at
        // once.
        vest->collectedShards = vest->neededShards;
        vest->isPurchased = true;
    }
    // Creates an item and appends it to the given category list. The returned reference survives
    // later additions, since the list holds references to the items and not the items themselves.
    // An open screen has no tile for the new item until it is refreshed.
    CustomizationData& Gear(std::vector<Engine::Ref<CustomizationData>>& list, std::string name,
                            ItemPurchaseType type, int price = 0) {
        auto& item = Make<CustomizationData>();
        item.itemName = std::move(name);
        item.purchaseType = type;
        item.price = price;
        item.currencyData = *coins;
        list.push_back(item);
        return item;
    }
    /// The gear screen, set up and shown as the meta hub and the flow do.
    CustomizationScreenController& OpenScreen() {
        auto o = Engine::Assets::Get().InstantiateNow("meta/gear/customization");
        auto& screen = *o->GetComponent<CustomizationScreenController>();
        // The screen has to know the meta data before Show, which lists the items and resets the
        // preview.
        screen.Initialize(meta);
        screen.Show();
        Frames(1);
        return screen;
    }
    // Names the panel's state by the object the state sits on in the template, or gives an empty
    // string when the machine has none. The expected strings in the tests are therefore object
    // names.
    static std::string PanelState(CustomizationScreenController& screen) {
        auto state = screen.InfoScreenCtrl()->Fsm()->currentState;
        return state ? state->object().Name() : "";
    }
    // Lists the tiles as they stand in the container, so comparing with a list checks the order
    // too.
    static std::vector<std::string> TileNames(CustomizationScreenController& screen) {
        std::vector<std::string> names;
        for (auto* tile : screen.customizableObjectContainer->object()
                              .GetComponentsInChildren<CustomizableObjectController>())
            names.push_back(tile->Data()->itemName);
        return names;
    }
    // Finds the tile by the identity of its data, because names can repeat: one test adds several
    // items called "Extra". A missing tile marks the test as failed, but FAIL leaves only this
    // helper, so the caller carries on.
    static void Tap(CustomizationScreenController& screen, const CustomizationData& item) {
        for (auto* tile : screen.customizableObjectContainer->object()
                              .GetComponentsInChildren<CustomizableObjectController>())
            if (tile->Data().Get() == &item) return tile->selectBtn->onClick.Invoke();
        FAIL() << "no tile for " << item.itemName;
    }

    // Passed to each Subscribe call in these tests together with a number, which differs between
    // subscriptions within one test.
    Engine::Ref<Engine::Object> listener = Engine::Object::Create("Listener");
    CurrencyData* coins = nullptr;
    FakeMiniShop* miniShop = nullptr;
    CustomizationData *bandana = nullptr, *cap = nullptr, *mask = nullptr, *tank = nullptr, *vest = nullptr;
};

TEST_F(GearScreensTest, OpeningResetsThePreviewToTheWornGearAndListsTheHeads) {
    cap->isSelected = true;  // previewed last time
    bandana->isSelected = false;
    vest->isSelected = true;
    int previews = 0;
    // Subscribed before the screen opens, so that a preview event sent by the opening itself would
    // be counted; none is expected.
    events->CharacterCustomizationPreviewChanged().Subscribe(listener.Get(), 1,
                                                             [&](CustomizationCategory) { ++previews; });
    auto& screen = OpenScreen();
    EXPECT_TRUE(bandana->isSelected);
    EXPECT_FALSE(cap->isSelected);
    EXPECT_FALSE(vest->isSelected);
    // Neither the fixture nor this test selects the tank top, so opening must set the flag from
    // what is worn, and in the category that is not on display too.
    EXPECT_TRUE(tank->isSelected);
    EXPECT_EQ(TileNames(screen), (std::vector<std::string>{"Bandana", "Captain Cap", "Diving Mask"}));
    // The panel opens on the worn head, not on the cap that was previewed last.
    EXPECT_EQ(screen.InfoScreenCtrl()->Data.Get(), bandana);
    EXPECT_EQ(PanelState(screen), "Equipped");
    EXPECT_EQ(screen.characterNameText->GetText(), "Kiro");
    EXPECT_EQ(previews, 0);

    // The content is as tall as the rows of two tiles (220 high, 26 apart, 24 of padding above and
    // below): it ends at the last row, whether that row is full or not.
    for (auto [items, rows] : {std::pair{7, 4}, std::pair{8, 4}, std::pair{9, 5}}) {
        // Tops the list up from the three heads it starts with to 7, then 8, then 9; each pass
        // adds just what is missing.
        while (static_cast<int>(meta.allCustomHeads.size()) < items)
            Gear(meta.allCustomHeads, "Extra", ItemPurchaseType::None);
        screen.Refresh();
        // Seven items need four rows: 48 + 4 * 220 + 3 * 26 = 1006. Nine need five: 48 + 1100 +
        // 104 = 1252. Eight fill four rows exactly and must not gain an empty fifth.
        EXPECT_FLOAT_EQ(screen.scrollRect->content->Size().y, 48 + rows * 220.0f + (rows - 1) * 26.0f)
            << items << " items";
    }

    // Tapping an unowned item previews it without wearing it; back dresses the model in the worn gear.
    Tap(screen, *cap);
    EXPECT_TRUE(cap->isSelected);
    EXPECT_FALSE(bandana->isSelected);
    EXPECT_FALSE(cap->isEquipped);
    // One tap sends one preview event, although two items change their flags.
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(PanelState(screen), "Purchaseable");
    std::vector<bool> changed;
    int back = 0;
    events->CharacterChanged().Subscribe(listener.Get(), 2, [&](bool flag) { changed.push_back(flag); });
    screen.BackButtonPressed.Subscribe(listener.Get(), 3, [&] { ++back; });
    screen.backButton->onClick.Invoke();
    // Leaving sends CharacterChanged exactly once, with false.
    EXPECT_EQ(changed, std::vector<bool>{false});
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(screen.object().ActiveSelf());
}

TEST_F(GearScreensTest, TheTilesFollowAChestOpenedWhileTheScreenIsUp) {
    auto hubObject = Engine::Object::Create("Hub");
    auto& hub = hubObject->AddComponent<FakeHub>();
    hub.rewardScreen =
        Engine::Object::Create("Chest reward", hubObject)->AddComponent<ChestRewardScreenController>();
    // The hub and its reward screen are in place before the gear screen opens, so the screen can
    // find them when it starts to listen.
    ServiceLocator::Current()->Register<IMetaUI>(&hub);
    auto& screen = OpenScreen();
    // Added behind the open screen's back: nothing but the closing event below tells it to list
    // the new hat.
    Gear(meta.allCustomHeads, "Won Hat", ItemPurchaseType::Rewarded);
    hub.rewardScreen->ChestRewardScreenClosed.Invoke();
    Frames(1);
    // New items are appended to the list, so the won hat has to be the last tile.
    EXPECT_EQ(TileNames(screen).back(), "Won Hat");
    // Once the screen is hidden it no longer listens.
    screen.backButton->onClick.Invoke();
    Gear(meta.allCustomHeads, "Later Hat", ItemPurchaseType::Rewarded);
    hub.rewardScreen->ChestRewardScreenClosed.Invoke();
    Frames(1);
    // Passing true includes inactive objects. The screen is hidden by now, and without the flag
    // the loop could find no tiles at all and prove nothing.
    for (auto* tile :
         screen.customizableObjectContainer->object().GetComponentsInChildren<CustomizableObjectController>(
             true))
        EXPECT_NE(tile->Data()->itemName, "Later Hat");
    // The locator was given a plain pointer to this test's hub, so the entry is taken out before
    // the test ends.
    ServiceLocator::Current()->Unregister<IMetaUI>();
}

// Walks the panel's decision from the top: worn wins, then owned by default, by purchase or by a
// full set of shards, and only an item that is none of these is judged by its purchase type. The
// item's needed shards stay at their default, for which 99 is one short and 100 is enough.
TEST_F(GearScreensTest, ThePanelDecidesByTheItemsFlagsAndHowItIsUnlocked) {
    struct Case {
        ItemPurchaseType type;
        bool equipped, equippedDefault, purchased;
        int shards;
        const char* state;
    };
    const Case cases[] = {
        {ItemPurchaseType::None, true, true, true, 0, "Equipped"},
        {ItemPurchaseType::None, false, true, false, 0, "Equippable"},  // owned from the start
        {ItemPurchaseType::Currency, false, false, true, 0, "Equippable"},
        {ItemPurchaseType::Currency, false, false, false, 0, "Purchaseable"},
        {ItemPurchaseType::Rewarded, false, false, false, 99, "Sharded"},
        {ItemPurchaseType::Rewarded, false, false, false, 100, "Equippable"},
        {ItemPurchaseType::Shop, false, false, true, 0, "Equippable"},
        {ItemPurchaseType::Shop, false, false, false, 0, "AvailableInShop"},
    };
    auto& screen = OpenScreen();
    // One item serves all the cases. Each case writes all five fields the table covers, so nothing
    // carries over from the one before.
    auto& item = Gear(meta.allCustomHeads, "Case", ItemPurchaseType::None);
    for (const auto& c : cases) {
        item.purchaseType = c.type;
        item.isEquipped = c.equipped;
        item.isEquippedDefault = c.equippedDefault;
        item.isPurchased = c.purchased;
        item.collectedShards = c.shards;
        // The item goes straight into the panel, so it needs no tile and the screen no refresh.
        screen.InfoScreenCtrl()->Initialize(screen, item);
        EXPECT_EQ(PanelState(screen), c.state) << int(c.type) << " shards " << c.shards;
    }
    // An item that cannot be obtained changes only the header; the last item's area stays.
    item.purchaseType = ItemPurchaseType::None;
    item.isEquippedDefault = false;
    item.itemName = "Nothing";
    screen.InfoScreenCtrl()->Initialize(screen, item);
    // With no way to get the item, the machine rests in Init. The last case left the shop area up,
    // and since no other state takes over, that area is still active.
    EXPECT_EQ(PanelState(screen), "Init");
    EXPECT_EQ(screen.InfoScreenCtrl()->headerText->GetText(), "Nothing");
    EXPECT_TRUE(screen.InfoScreenCtrl()->goToShopContainer->ActiveSelf());
}

// Follows one balance through the purchases: 1000 coins less 600 for the cap leaves 400, which is
// 500 short of the 900 for the helmet.
TEST_F(GearScreensTest, BuyingAsksFirstChargesOnceAndOpensTheMiniShopWhenShort) {
    auto& screen = OpenScreen();
    auto& panel = *screen.InfoScreenCtrl();
    Tap(screen, *cap);
    panel.purchaseButton->onClick.Invoke();
    // The first press charges nothing; it only swaps the price for the question.
    EXPECT_TRUE(panel.purchaseConfirmContainer->ActiveSelf());
    EXPECT_FALSE(panel.purchasePriceContainer->ActiveSelf());
    EXPECT_EQ(panel.purchaseYesPriceText->GetText(), "600");

    // The balance dropped since the buy button: Yes opens the mini shop instead.
    coins->availableAmount = 550;
    // The balance is checked again at this point, not just at the buy button: 600 - 550 = 50 are
    // missing, so the shop is asked for 50 and the cap stays unowned.
    panel.purchaseYesButton->onClick.Invoke();
    EXPECT_EQ(miniShop->shown, 1);
    EXPECT_EQ(miniShop->missingType, CurrencyType::Coin);
    EXPECT_EQ(miniShop->missingAmount, 50);
    EXPECT_FALSE(cap->isPurchased);

    coins->availableAmount = 1000;
    // The confirmation is still open after the failed attempt, so Yes works as soon as the coins
    // are there, without pressing buy again.
    panel.purchaseYesButton->onClick.Invoke();
    panel.purchaseYesButton->onClick.Invoke();  // the state has moved on: a second press buys nothing
    EXPECT_TRUE(cap->isPurchased);
    // 400 means exactly one charge of 600.
    EXPECT_EQ(coins->availableAmount, 400);
    // Buying does not put the cap on; it becomes something the player can equip.
    EXPECT_EQ(PanelState(screen), "Equippable");

    // Short from the start: the mini shop for the difference, no confirmation.
    auto& suit = Gear(meta.allCustomHeads, "Gold Helmet", ItemPurchaseType::Currency, 900);
    // The helmet was added after the screen listed its tiles. Without the refresh, Tap would find
    // no tile for it.
    screen.Refresh();
    Tap(screen, suit);
    panel.purchaseButton->onClick.Invoke();
    EXPECT_EQ(miniShop->missingAmount, 500);
    EXPECT_FALSE(panel.purchaseConfirmContainer->ActiveSelf());
    EXPECT_EQ(coins->availableAmount, 400);
}

TEST_F(GearScreensTest, EquippingWearsTheItemInItsOwnCategoryOnly) {
    auto& screen = OpenScreen();
    auto& panel = *screen.InfoScreenCtrl();
    int changes = 0;
    // This event is about worn gear, unlike the preview event, and comes once per equip although
    // both the vest and the tank top change.
    events->CharacterCustomizationChanged().Subscribe(listener.Get(), 1, [&] { ++changes; });
    // The vest is put into the panel while the head tab is on.
    panel.Initialize(screen, *vest);
    // Stops the test if the vest is not offered for wearing, since the press below would then mean
    // nothing.
    ASSERT_EQ(PanelState(screen), "Equippable");
    panel.equipButton->onClick.Invoke();
    EXPECT_TRUE(vest->isEquipped);
    // The vest replaces the tank top, so the category is taken from the item and not from the tab
    // that is on.
    EXPECT_FALSE(tank->isEquipped);
    EXPECT_TRUE(bandana->isEquipped);  // the head tab's category is left alone
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PanelState(screen), "Equipped");
}

// The mask starts one shard short, so a single debug press carries it over the limit and shows
// both sides of the decision.
TEST_F(GearScreensTest, TheShardMeterFollowsTheShardsAndACompleteItemCanBeWorn) {
    // Set before the screen opens, so the panel finds it when it is first shown.
    game->showDebugButtons = true;
    mask->neededShards = 100;
    mask->collectedShards = 99;
    auto& screen = OpenScreen();
    auto& panel = *screen.InfoScreenCtrl();
    Tap(screen, *mask);
    Frames(1);
    EXPECT_EQ(PanelState(screen), "Sharded");
    EXPECT_EQ(panel.shardText->GetText(), "99/100");
    EXPECT_FLOAT_EQ(panel.shardMeter->fillAmount, 0.99f);
    EXPECT_TRUE(panel.debugButton->object().ActiveSelf());
    panel.debugButton->onClick.Invoke();
    // The press adds 20, and the surplus is kept: 99 becomes 119, not 100.
    EXPECT_EQ(mask->collectedShards, 119);
    EXPECT_TRUE(mask->isPurchased);
    // Completing the shards marks the mask as owned and moves the panel on without another tap.
    EXPECT_EQ(PanelState(screen), "Equippable");
}

TEST_F(GearScreensTest, TheArrowsWrapRoundTheCharactersAndOnlyTheFirstTwoHaveTabs) {
    auto& screen = OpenScreen();
    // Gives the index of the one selected character, -1 for none and 99 for several, so a wrong
    // count can't pass for a valid index.
    auto selected = [&] {
        int index = -1;
        for (std::size_t i = 0; i < meta.allCharacters.size(); ++i)
            if (meta.allCharacters[i]->isSelected) index = index < 0 ? int(i) : 99;  // 99: more than one
        return index;
    };
    // Left from the first character, index 0, wraps to the last, index 2; the right arrow then
    // wraps from 2 back to 0.
    screen.leftCharacterButton->onClick.Invoke();
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(screen.characterNameText->GetText(), "Third");
    EXPECT_TRUE(screen.dirudorToggle->IsOn());  // the third character leaves the tabs as they were
    screen.rightCharacterButton->onClick.Invoke();
    EXPECT_EQ(selected(), 0);
    screen.rightCharacterButton->onClick.Invoke();
    EXPECT_EQ(selected(), 1);
    // The arrows move the tabs along for the second character, and turning one tab on turns the
    // other off.
    EXPECT_TRUE(screen.vedeToggle->IsOn());
    EXPECT_FALSE(screen.dirudorToggle->IsOn());

    // A chosen character tells the model's preview at the end of the frame.
    int previews = 0;
    events->CharacterCustomizationPreviewChanged().Subscribe(listener.Get(), 1,
                                                             [&](CustomizationCategory) { ++previews; });
    // The other direction: switching the tab selects its character, here from index 1 back to 0.
    screen.dirudorToggle->SetIsOn(true);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(previews, 0);
    Frames(1);
    // Zero before the frame and at least one after it shows that the event is deferred; how many
    // are sent is left open.
    EXPECT_GE(previews, 1);
}

// Reuses the three characters, the coins and the fake mini shop for the character select screen.
// Deriving from the fixture does not run the gear tests again, as tests belong to the fixture they
// name.
class CharacterSelectTest : public GearScreensTest {
protected:
    CharacterSelectScreenController& OpenSelect() {
        auto o = Engine::Assets::Get().InstantiateNow("meta/gear/character-select");
        auto& screen = *o->GetComponent<CharacterSelectScreenController>();
        screen.Initialize(meta);
        screen.Show();
        Frames(1);
        return screen;
    }
    // Each tile has a state machine of its own, so the state is read per tile; no current state
    // gives an empty string.
    static std::string TileState(CharacterContainerController& tile) {
        auto state = tile.Fsm()->currentState;
        return state ? state->object().Name() : "";
    }
};

TEST_F(CharacterSelectTest, TilesShowEachCharacterAndBuyOrSelectIt) {
    // Dearer than the 1000 coins at hand, so the first purchase attempt must fail.
    meta.allCharacters[1]->price = 1500;
    meta.allCharacters[2]->isPurchased = true;
    auto& screen = OpenSelect();
    // Stops the test on another count, because the tiles are indexed up to 3 below.
    ASSERT_EQ(screen.allCharacterContainers.size(), 4u);  // the fourth tile has no character
    auto& kiro = *screen.allCharacterContainers[0];
    auto& nomki = *screen.allCharacterContainers[1];
    auto& third = *screen.allCharacterContainers[2];
    EXPECT_EQ(TileState(kiro), "Selected");
    EXPECT_EQ(TileState(nomki), "Locked");
    EXPECT_EQ(nomki.priceText->GetText(), "1500");
    // Owned but not in use, which sets it apart from both the selected first character and the
    // locked second one.
    EXPECT_EQ(TileState(third), "Unlocked");
    EXPECT_EQ(TileState(*screen.allCharacterContainers[3]), "ComingSoon");
    EXPECT_FALSE(screen.allCharacterContainers[3]->characterNameText->object().ActiveSelf());

    // Too little: the mini shop opens for the difference and nothing else changes.
    auto& locked = *nomki.Fsm()->currentState->object().GetComponent<State_CharacterContainer_Locked>();
    locked.purchaseBtn->onClick.Invoke();
    EXPECT_EQ(miniShop->missingAmount, 500);
    EXPECT_FALSE(meta.allCharacters[1]->isPurchased);
    EXPECT_EQ(coins->availableAmount, 1000);

    coins->availableAmount = 1600;
    // The failed attempt left the tile in its locked state, so the same button is pressed again:
    // 1600 - 1500 = 100 coins remain.
    locked.purchaseBtn->onClick.Invoke();
    EXPECT_TRUE(meta.allCharacters[1]->isPurchased);
    EXPECT_EQ(coins->availableAmount, 100);
    // Buying alone does not select the character.
    EXPECT_EQ(TileState(nomki), "Unlocked");

    // Select makes the character the one in use, alone.
    std::vector<bool> changed;
    events->CharacterChanged().Subscribe(listener.Get(), 1, [&](bool flag) { changed.push_back(flag); });
    // The select button belongs to the unlocked state, so it is fetched from the tile's current
    // state after the purchase.
    nomki.Fsm()
        ->currentState->object()
        .GetComponent<State_CharacterContainer_Unlocked>()
        ->selectBtn->onClick.Invoke();
    EXPECT_TRUE(meta.allCharacters[1]->isSelected);
    EXPECT_FALSE(meta.allCharacters[0]->isSelected);
    EXPECT_EQ(TileState(nomki), "Selected");
    // The first tile was not pressed, yet it has to give up its selected state, since one
    // character is in use at a time.
    EXPECT_EQ(TileState(kiro), "Unlocked");
    EXPECT_EQ(changed, std::vector<bool>{false});
}

TEST_F(CharacterSelectTest, Picture) {
    std::string whyNot;
    if (!Engine::Graphics::EnsureContext(&whyNot)) GTEST_SKIP() << whyNot;
    runtime.GetAssets().InstantiateNow("screens/splash");
    // The setup gives the four tiles four different states: selected, locked with a price,
    // unlocked and coming soon.
    meta.allCharacters[0]->characterIconRef = Engine::Sprite("meta/portraits#kiro");
    meta.allCharacters[1]->characterIconRef = Engine::Sprite("meta/portraits#nomki");
    meta.allCharacters[1]->price = 150;
    meta.allCharacters[2]->characterIconRef = Engine::Sprite("meta/portraits#kiro");
    meta.allCharacters[2]->isPurchased = true;
    // OpenSelect creates the screen without a parent, which is enough for pressing buttons; for
    // the picture it is placed under a canvas that lays it out.
    auto canvas = Engine::Object::Create("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>().matchWidthOrHeight = 1;
    auto o = Engine::Assets::Get().InstantiateNow("meta/gear/character-select",
                                                  {.parent = canvas, .worldSpace = false});
    auto& screen = *o->GetComponent<CharacterSelectScreenController>();
    screen.Initialize(meta);
    screen.Show();
    Seconds(0.3f);
    ASSERT_TRUE(Engine::Graphics::Get().Screenshot(KIRO_BIN_DIR "/character-select.png"));
}

}  // namespace
}  // namespace Kiro::MetaTest

// The economy's save records: their keys as the save document has them, a round trip of everything
// through JSON, the resets, and the slot queries that read the saved slots.

#include "MetaFixture.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/GameModifierData.h"
#include "meta/fridge/FridgeData.h"
#include "meta/gear/CharacterData.h"
#include "meta/gear/CustomizationData.h"
#include "meta/shop/ShopPackData.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;

// The fixed local time from which the tests move the clock forwards and back.
const Engine::DateTime Noon = Engine::DateTime::FromCivil(2030, 3, 14, 12, 0, 0);

/// The keys appear in this order (each after the one before it).
testing::AssertionResult KeysInOrder(const std::string& json, std::initializer_list<const char*> keys) {
    std::size_t at = 0;
    for (const char* key : keys) {
        // The quotes are part of the search, so "type" cannot match inside a longer key. Searching
        // from the last match lets a name listed again later, such as the modifier's "type", be
        // found after its own parent key.
        auto found = json.find("\"" + std::string(key) + "\"", at);
        if (found == std::string::npos)
            return testing::AssertionFailure() << key << " missing or out of order in\n" << json;
        at = found;
    }
    return testing::AssertionSuccess();
}

// Sets up four chests, two modifiers and a reset slot list. Tests fill slots with AddChest, move
// the clock and compare what the queries and records give back.
class SaveTest : public MetaFixture {
protected:
    SaveTest() {
        Engine::Time::SetLocalNow(Noon);
        for (int i = 0; i < 4; ++i) {
            auto& chest = Make<ChestData>();
            chest.type = static_cast<ChestType>(i);
            // Types 0 to 3 take 10, 20, 30 and 40 minutes, so a mixed-up type shows in the time
            // left.
            chest.timeToUnlock = 10.0f * static_cast<float>(i + 1);
            meta.allChests.push_back(chest);
        }
        auto& modifier = Make<GameModifierData>();
        modifier.type = GameModifierType::GameModifierExtraXP;
        meta.allGameModifiers.push_back(modifier);
        auto& extraCoins = Make<GameModifierData>();
        extraCoins.type = GameModifierType::GameModifierExtraCoins;
        meta.allGameModifiers.push_back(extraCoins);
        // Comes after the clock is set, because the reset creates the four empty slots and stamps
        // them with the current time. AddChest needs these slots to exist.
        meta.ResetToDefault();
    }
    // Moves on from the current local time, not from Noon, so calls add up.
    void AdvanceClock(double seconds) {
        Engine::Time::SetLocalNow(Engine::Time::LocalNow().AddSeconds(seconds));
    }
};

TEST_F(SaveTest, RecordsWriteTheDocumentsKeysInOrderWithEnumerationsAsNumbers) {
    // Puts a chest of type 2 in slot 1, which gives the "type": 2 looked for below.
    meta.AddChest(meta.allChests[2], 1);
    meta.allSavedGameModifiers = {{GameModifierType::GameModifierExtraXP}};
    std::string text;
    // Only the text matters here; the record read back is dropped.
    ThroughJson(meta.Save(), &text);
    EXPECT_TRUE(
        KeysInOrder(text, {"currentSpecialDealIndex", "allChestSlotSaveData", "type", "unlockStartTime",
                           "second", "minute", "hour", "day", "month", "year", "slotIndex", "isEmpty",
                           "isAdLocked", "isOpening", "allGameModifierSlotSaveData", "type"}));
    // An enumeration is stored by its number, so renumbering one would change the meaning of
    // existing saves.
    EXPECT_NE(text.find("\"type\": 2"), std::string::npos);
    EXPECT_NE(text.find("\"year\": 2030"), std::string::npos);

    ThroughJson(CustomizationSaveData{40, true, false, true}, &text);
    EXPECT_TRUE(KeysInOrder(text, {"collectedShards", "isPurchased", "isEquipped", "isSelected"}));
    ThroughJson(CharacterSaveData{true, false}, &text);
    EXPECT_TRUE(KeysInOrder(text, {"isPurchased", "isSelected"}));
    // The record has one item, so the second "isPurchased" in the list below is the item's and
    // must come after "shopItemSaveData".
    ThroughJson(ShopPackSaveData{{}, true, {{true}}}, &text);
    EXPECT_TRUE(KeysInOrder(text, {"startTime", "year", "isPurchased", "shopItemSaveData", "isPurchased"}));
    ThroughJson(FridgeSaveData{{{"Sardine", 3}}}, &text);
    EXPECT_TRUE(KeysInOrder(text, {"allIngredientSaveData", "ingredientName", "availableAmount"}));
    ThroughJson(CurrencySaveData{5}, &text);
    EXPECT_TRUE(KeysInOrder(text, {"availableAmount"}));
}

// Sets values that differ from the defaults, saves everything through JSON, resets the assets,
// then loads. What matches at the end can have come only from the records.
TEST_F(SaveTest, TheWholeEconomyComesBackFromItsSave) {
    auto& coins = AddCurrency(CurrencyType::Coin, 1234);
    auto& hero = Make<CharacterData>();
    hero.isPurchased = hero.isSelected = true;
    auto& hat = Make<CustomizationData>();
    hat.collectedShards = 17;
    hat.isPurchased = hat.isEquipped = hat.isSelected = true;
    auto& fridge = Make<FridgeData>();
    auto& sardine = Make<IngredientData>();
    sardine.ingredientName = "Sardine";
    sardine.availableAmount = 321;
    fridge.allIngredients = {sardine};
    auto& deal = Make<ShopPackData>();
    auto& dealChest = Make<ShopItemData>();
    auto& dealCoins = Make<ShopItemData>();
    deal.allShopItems = {dealChest, dealCoins};
    deal.startTime = DateTimeSaveData::From(Noon.AddMinutes(-90));
    // One item is bought and the other is not, so flags restored to the wrong item would show.
    deal.isPurchased = dealCoins.isPurchased = true;
    // The deal is listed twice to make index 1 valid; otherwise loading would turn it into 0.
    meta.allSpecialDeals = {deal, deal};
    meta.currentSpecialDealIndex = 1;
    meta.AddChest(meta.allChests[3], 2);
    // A minute between the chests gives the two slots different stamps, so swapped slots would be
    // noticed.
    AdvanceClock(60);
    meta.AddChest(meta.allChests[0], 0);
    // The order is part of what is saved, since the first pending modifier is the one a run is
    // played with.
    meta.allSavedGameModifiers = {{GameModifierType::GameModifierExtraCoins},
                                  {GameModifierType::GameModifierExtraXP}};

    // Each record is written to text and read back here, before the resets, so it holds nothing of
    // the live assets.
    auto metaRecord = ThroughJson(meta.Save());
    auto coinRecord = ThroughJson(coins.Save());
    auto heroRecord = ThroughJson(hero.Save());
    auto hatRecord = ThroughJson(hat.Save());
    auto fridgeRecord = ThroughJson(fridge.Save());
    auto dealRecord = ThroughJson(deal.Save());
    // A copy, not a reference: the reset below overwrites the list itself.
    auto slotsBefore = meta.allSavedChestSlots;

    // Clears the saved values from the same assets that are loaded next.
    meta.ResetToDefault();
    coins.ResetToDefault();
    hero.ResetToDefault();
    hat.ResetToDefault();
    fridge.ResetToDefault();
    deal.ResetToDefault();

    meta.Load(metaRecord);
    coins.Load(coinRecord);
    hero.Load(heroRecord);
    hat.Load(hatRecord);
    fridge.Load(fridgeRecord);
    deal.Load(dealRecord);

    EXPECT_EQ(meta.currentSpecialDealIndex, 1);
    ASSERT_EQ(meta.allSavedChestSlots.size(), 4u);
    // Compared slot by slot, so the two empty slots must come back as well as the two filled ones.
    for (std::size_t i = 0; i < 4; ++i) {
        auto& a = meta.allSavedChestSlots[i];
        auto& b = slotsBefore[i];
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.unlockStartTime, b.unlockStartTime);
        EXPECT_EQ(a.slotIndex, b.slotIndex);
        EXPECT_EQ(a.isEmpty, b.isEmpty);
        EXPECT_EQ(a.isOpening, b.isOpening);
    }
    // The tier is the type's number plus one: type 3 gives 4.
    EXPECT_EQ(meta.GetBentoTier(2), 4);
    ASSERT_EQ(meta.allSavedGameModifiers.size(), 2u);
    EXPECT_EQ(meta.allSavedGameModifiers[0].type, GameModifierType::GameModifierExtraCoins);
    EXPECT_EQ(meta.allSavedGameModifiers[1].type, GameModifierType::GameModifierExtraXP);
    EXPECT_EQ(coins.availableAmount, 1234);
    EXPECT_TRUE(hero.isPurchased && hero.isSelected);
    EXPECT_EQ(hat.collectedShards, 17);
    EXPECT_TRUE(hat.isPurchased && hat.isEquipped && hat.isSelected);
    // The fridge puts the amount back into the ingredient asset itself.
    EXPECT_EQ(sardine.availableAmount, 321);
    EXPECT_EQ(deal.startTime, DateTimeSaveData::From(Noon.AddMinutes(-90)));
    EXPECT_TRUE(deal.isPurchased);
    // Together with the next line this shows that the item flags kept their order.
    EXPECT_FALSE(dealChest.isPurchased);
    EXPECT_TRUE(dealCoins.isPurchased);
}

TEST_F(SaveTest, ResetsGiveBackTheDefaults) {
    // Moves the clock away from the fixture's own reset, so that stamps equal to now must come
    // from the reset in this test.
    AdvanceClock(5);
    meta.AddChest(meta.allChests[1], 0);
    meta.allSavedGameModifiers = {{GameModifierType::GameModifierExtraXP}};
    meta.currentSpecialDealIndex = 3;
    meta.ResetToDefault();
    EXPECT_EQ(meta.currentSpecialDealIndex, 0);
    EXPECT_TRUE(meta.allSavedGameModifiers.empty());
    ASSERT_EQ(meta.allSavedChestSlots.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        auto& slot = meta.allSavedChestSlots[static_cast<std::size_t>(i)];
        // All four slots are checked, so the filled one must have been emptied too.
        EXPECT_TRUE(slot.isEmpty && !slot.isOpening && !slot.isAdLocked);
        EXPECT_EQ(slot.slotIndex, i);
        EXPECT_EQ(slot.type, ChestType::One);
        EXPECT_EQ(slot.unlockStartTime, DateTimeSaveData::Now());
        // Slots have a valid type and stamp even when empty, so the queries must look at isEmpty
        // to answer -1.
        EXPECT_EQ(meta.GetBentoTier(i), -1);
        EXPECT_EQ(meta.GetBentoUnlockTime(i), -1);
    }
    EXPECT_EQ(meta.GetEmptyChestIndex(), 0);
    EXPECT_EQ(meta.GetCurrentBentoBoxesCount(), 0);

    struct Character {
        bool purchasedDefault, selectedDefault;
    };
    // The two defaults are independent: the last case is selected but not purchased.
    for (auto c : {Character{false, false}, Character{true, true}, Character{false, true}}) {
        CharacterData character;
        character.isPurchasedDefault = c.purchasedDefault;
        character.isSelectedDefault = c.selectedDefault;
        // Both flags start true, so a default of false has to be written and not just left in
        // place.
        character.isPurchased = character.isSelected = true;
        character.ResetToDefault();
        EXPECT_EQ(character.isPurchased, c.purchasedDefault);
        EXPECT_EQ(character.isSelected, c.selectedDefault);
    }
    for (bool equippedDefault : {false, true}) {
        CustomizationData gear;
        gear.isEquippedDefault = equippedDefault;
        gear.collectedShards = 40;
        // Starts from the opposite of the default, so the reset has to change both flags either
        // way.
        gear.isEquipped = gear.isSelected = !equippedDefault;
        gear.ResetToDefault();
        EXPECT_EQ(gear.collectedShards, 0);
        EXPECT_EQ(gear.isEquipped, equippedDefault);
        // The selected flag has no default of its own here: it follows the equipped one.
        EXPECT_EQ(gear.isSelected, equippedDefault);
    }

    ShopPackData deal;
    ShopItemData item;
    item.isPurchased = deal.isPurchased = true;
    deal.allShopItems = {item};
    // Resetting the deal also resets the items listed in it and starts its time again from now.
    deal.ResetToDefault();
    EXPECT_FALSE(deal.isPurchased || item.isPurchased);
    EXPECT_EQ(deal.startTime, DateTimeSaveData::Now());
}

TEST_F(SaveTest, SlotQueriesCountDownOnTheLocalClock) {
    meta.AddChest(meta.allChests[2], 2);  // tier 3, 30 minutes
    EXPECT_EQ(meta.GetBentoTier(2), 3);
    // The time left is in seconds while timeToUnlock is in minutes: 30 minutes give 1800.
    EXPECT_EQ(meta.GetBentoUnlockTime(2), 30 * 60);
    // The lowest free slot is returned, although slot 2 was filled first.
    EXPECT_EQ(meta.GetEmptyChestIndex(), 0);
    EXPECT_EQ(meta.GetCurrentBentoBoxesCount(), 1);
    AdvanceClock(1);
    EXPECT_EQ(meta.GetBentoUnlockTime(2), 30 * 60 - 1);
    // 1 + 1800 = 1801 seconds have now passed, one more than the chest takes, so the answer is -1
    // and not a negative rest.
    AdvanceClock(30 * 60);
    EXPECT_EQ(meta.GetBentoUnlockTime(2), -1);
    // A clock set back before the stamp counts the distance: the time left shrinks again.
    Engine::Time::SetLocalNow(Noon.AddSeconds(-100));
    // The clock is 100 seconds before the stamp, and the distance counts as time passed: 1800 -
    // 100 = 1700.
    EXPECT_EQ(meta.GetBentoUnlockTime(2), 30 * 60 - 100);
    Engine::Time::SetLocalNow(Noon.AddSeconds(-200));
    // Further back means a greater distance, so 1600 are left.
    EXPECT_EQ(meta.GetBentoUnlockTime(2), 30 * 60 - 200);

    for (int slot : {0, 1, 3}) meta.AddChest(meta.allChests[0], slot);
    // With no free slot the index is -1, so a caller has to check it before using it with
    // AddChest.
    EXPECT_EQ(meta.GetEmptyChestIndex(), -1);
    EXPECT_EQ(meta.GetCurrentBentoBoxesCount(), 4);
    // Out of the slot list: nothing, never a fault.
    meta.AddChest(meta.allChests[0], 9);
    // An index past the end gives the same -1 as an empty slot, and so does a negative one.
    EXPECT_EQ(meta.GetBentoTier(9), -1);
    EXPECT_EQ(meta.GetBentoUnlockTime(-1), -1);
}

// Two ingredients share one name here, which shows for each operation whether it goes by name or
// by asset.
TEST_F(SaveTest, TheFridgeMatchesByNameAndStoresOnlyForTheVeryAsset) {
    FridgeData fridge;
    IngredientData sardine, tuna, sardineTwin;
    sardine.ingredientName = sardineTwin.ingredientName = "Sardine";
    tuna.ingredientName = "Tuna";
    tuna.availableAmount = 8;
    fridge.allIngredients = {sardine, tuna, sardineTwin};
    int changes = 0;
    // One counter for three ingredients: the tests below care how many notifications were sent in
    // total.
    sardine.DataChanged.Subscribe(game, 1, [&] { ++changes; });
    tuna.DataChanged.Subscribe(game, 1, [&] { ++changes; });
    sardineTwin.DataChanged.Subscribe(game, 1, [&] { ++changes; });

    fridge.Load(FromJson<FridgeSaveData>(
        R"({"allIngredientSaveData": [{"ingredientName": "Sardine", "availableAmount": 12},
                                      {"ingredientName": "Eel", "availableAmount": 99}]})"));
    // The saved amount goes to the first ingredient of that name only. The twin stays at 0, tuna
    // is not in the save and keeps 8, and the unknown eel is ignored.
    EXPECT_EQ(sardine.availableAmount, 12);
    EXPECT_EQ(sardineTwin.availableAmount, 0);
    EXPECT_EQ(tuna.availableAmount, 8);
    // Only the ingredient that was given an amount sends a notification.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(fridge.GetIngredientByName("Eel"));
    // Names are compared with their case.
    EXPECT_FALSE(fridge.GetIngredientByName("sardine"));
    // With two of the same name, the first in the list is returned.
    EXPECT_EQ(fridge.GetIngredientByName("Sardine").Get(), &sardine);

    // The available amount goes to the asset passed in: 12 + 3 = 15, and the twin gets nothing.
    fridge.AddAvailableIngredient(sardine, 3);
    // The collected amount goes by name, so both sardines count 3.
    fridge.AddCollectedIngredient(sardine, 3);
    EXPECT_EQ(sardine.availableAmount, 15);
    EXPECT_EQ(sardineTwin.availableAmount, 0);
    EXPECT_EQ(sardine.collectedAmount, 3);
    EXPECT_EQ(sardineTwin.collectedAmount, 3);

    // 8 - 50 stops at 0, unlike a currency, which may go below zero.
    tuna.RemoveIngredient(50);
    EXPECT_EQ(tuna.availableAmount, 0);
    changes = 0;
    // Tuna is already at 0, so with this default its reset changes nothing and still has to
    // notify.
    tuna.availableAmountDefault = 0;
    fridge.ResetToDefault();
    EXPECT_EQ(changes, 3);  // also for the amount that did not change
    // The test never set a default for sardine, so 10 is the one the class starts with.
    EXPECT_EQ(sardine.availableAmount, 10);
    // The reset leaves the collected amount alone.
    EXPECT_EQ(sardine.collectedAmount, 3);
}

TEST_F(SaveTest, ASpecialDealRestoresTheItemFlagsItHas) {
    ShopPackData deal;
    ShopItemData chest, coins, added;
    deal.allShopItems = {chest, coins, added};
    // The save below has flags for two items, so this third one shows whether loading touches
    // items beyond them.
    added.isPurchased = true;
    deal.Load(FromJson<ShopPackSaveData>(
        R"({"startTime": {"second": 5, "minute": 4, "hour": 3, "day": 2, "month": 1, "year": 2031},
            "isPurchased": true, "shopItemSaveData": [{"isPurchased": true}, {"isPurchased": false}]})"));
    EXPECT_TRUE(deal.isPurchased);
    // The fields are listed from second to year, the order the record is written in.
    EXPECT_EQ(deal.startTime, (DateTimeSaveData{5, 4, 3, 2, 1, 2031}));
    // Flags are matched by position: the first goes to the chest, the second to the coins.
    EXPECT_TRUE(chest.isPurchased);
    EXPECT_FALSE(coins.isPurchased);
    EXPECT_TRUE(added.isPurchased);  // newer than the save: keeps its own

    deal.Load(FromJson<ShopPackSaveData>(R"({"isPurchased": false, "shopItemSaveData": []})"));
    // An empty item list changes no item, so the chest keeps the flag from the first load.
    EXPECT_TRUE(chest.isPurchased);
}

}  // namespace
}  // namespace Kiro::MetaTest

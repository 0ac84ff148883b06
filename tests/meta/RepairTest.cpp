// What a save may hold that would break the game later is mended when it loads.

#include <cmath>
#include <limits>

#include "MetaFixture.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/GameModifierData.h"
#include "meta/gear/CharacterData.h"
#include "meta/shop/ShopPackData.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;

// The fixed local time against which the unlock and start times are measured.
const Engine::DateTime Noon = Engine::DateTime::FromCivil(2030, 3, 14, 12, 0, 0);

// The date goes in without quotes because it is a JSON object. isOpening is always true, so a test
// can see that emptying a slot clears it.
std::string Slot(int type, const char* date, bool isEmpty = false) {
    return std::string(R"({"type": )") + std::to_string(type) + R"(, "unlockStartTime": )" + date +
           R"(, "slotIndex": 0, "isEmpty": )" + (isEmpty ? "true" : "false") +
           R"(, "isAdLocked": false, "isOpening": true})";
}
// One hour before Noon, which is exactly the 60 minutes a chest of this fixture takes.
const char* Good = R"({"second": 0, "minute": 0, "hour": 11, "day": 14, "month": 3, "year": 2030})";

// Lists three chests with types 0 to 2, one modifier and two deals. Numbers outside these lists
// stand for what a save may hold but the game does not.
class RepairTest : public MetaFixture {
protected:
    RepairTest() {
        // Set first, so that later code reads the fixed time.
        Engine::Time::SetLocalNow(Noon);
        for (int i = 0; i < 3; ++i) {
            auto& chest = Make<ChestData>();
            chest.type = static_cast<ChestType>(i);
            chest.timeToUnlock = 60;
            meta.allChests.push_back(chest);
        }
        auto& modifier = Make<GameModifierData>();
        modifier.type = GameModifierType::GameModifierExtraXP;
        meta.allGameModifiers.push_back(modifier);
        meta.allSpecialDeals = {Make<ShopPackData>(), Make<ShopPackData>()};
    }
    // Goes through JSON text, so bad values take the same way in as from a stored document. The
    // slots are given without the array's brackets, the modifiers with them.
    void LoadMeta(const std::string& slots, const std::string& modifiers = "[]", int dealIndex = 0) {
        meta.Load(FromJson<MetaSaveData>(R"({"currentSpecialDealIndex": )" + std::to_string(dealIndex) +
                                         R"(, "allChestSlotSaveData": [)" + slots +
                                         R"(], "allGameModifierSlotSaveData": )" + modifiers + "}"));
    }
};

TEST_F(RepairTest, SlotsThatCannotBeShownAreEmptiedAndAShortListIsPadded) {
    struct Case {
        const char* what;
        std::string slot;
        bool keeps;
    };
    // Type 2 is the last chest listed; 7 and -3 have none. The other bad cases have a known type,
    // so only their date can make them fail.
    const Case cases[] = {
        {"a good slot", Slot(2, Good), true},
        {"a tier the ladder lacks", Slot(7, Good), false},
        {"a number no tier has", Slot(-3, Good), false},
        {"month 13", Slot(1, R"({"second": 0, "minute": 0, "hour": 1, "day": 1, "month": 13, "year": 2030})"),
         false},
        {"30 February",
         Slot(1, R"({"second": 0, "minute": 0, "hour": 1, "day": 30, "month": 2, "year": 2030})"), false},
        {"hour 25", Slot(1, R"({"second": 0, "minute": 0, "hour": 25, "day": 1, "month": 1, "year": 2030})"),
         false},
    };
    for (auto& c : cases) {
        // The same meta data is loaded again for each case, so a load must replace the earlier
        // slots. The save holds one slot and the list is filled up to four.
        LoadMeta(c.slot);
        ASSERT_EQ(meta.allSavedChestSlots.size(), 4u) << c.what;
        auto& slot = meta.allSavedChestSlots[0];
        EXPECT_EQ(!slot.isEmpty, c.keeps) << c.what;
        EXPECT_EQ(slot.isOpening, c.keeps) << c.what;
        // Holds for the emptied slots too: the impossible date does not stay behind in them.
        EXPECT_TRUE(slot.unlockStartTime.IsValid()) << c.what;
        // Every query on it stays sound.
        EXPECT_EQ(meta.GetBentoTier(0), c.keeps ? 3 : -1) << c.what;
        // 11:00 plus 60 minutes is exactly noon, so 0 seconds are left. That differs from -1, the
        // answer for a slot with nothing to unlock.
        EXPECT_EQ(meta.GetBentoUnlockTime(0), c.keeps ? 0 : -1) << c.what;
        // The added slots are empty and numbered by their place in the list.
        for (int i = 1; i < 4; ++i) {
            EXPECT_TRUE(meta.allSavedChestSlots[static_cast<std::size_t>(i)].isEmpty);
            EXPECT_EQ(meta.allSavedChestSlots[static_cast<std::size_t>(i)].slotIndex, i);
        }
        // An emptied slot 0 is free again and is found first; otherwise the first free one is slot
        // 1.
        EXPECT_EQ(meta.GetEmptyChestIndex(), c.keeps ? 1 : 0) << c.what;
    }
}

TEST_F(RepairTest, UnknownModifiersAreDroppedAndAnUnknownDealBecomesTheFirst) {
    // Only the type listed in the meta data stays, the other three entries go. Deal 5 is past the
    // two deals and becomes 0.
    LoadMeta(Slot(0, Good), R"([{"type": 4}, {"type": 2}, {"type": 99}, {"type": 0}])", 5);
    ASSERT_EQ(meta.allSavedGameModifiers.size(), 1u);
    EXPECT_EQ(meta.allSavedGameModifiers[0].type, GameModifierType::GameModifierExtraXP);
    EXPECT_EQ(meta.currentSpecialDealIndex, 0);
    // 1 is the last valid index, so it must be left alone.
    LoadMeta(Slot(0, Good), "[]", 1);
    EXPECT_EQ(meta.currentSpecialDealIndex, 1);
    LoadMeta(Slot(0, Good), "[]", -1);
    EXPECT_EQ(meta.currentSpecialDealIndex, 0);
}

TEST_F(RepairTest, WithNoCharacterSelectedTheDefaultOneIsSelectedAgain) {
    auto& first = Make<CharacterData>();
    auto& byDefault = Make<CharacterData>();
    byDefault.isSelectedDefault = true;
    meta.allCharacters = {first, byDefault};
    // Both records say not selected, a state that would leave the game without a character.
    first.Load(FromJson<CharacterSaveData>(R"({"isPurchased": true, "isSelected": false})"));
    byDefault.Load(FromJson<CharacterSaveData>(R"({"isPurchased": true, "isSelected": false})"));
    EXPECT_EQ(meta.GetSelectedCharacter().Get(), &byDefault);
    // The choice is also written to the character, not just returned.
    EXPECT_TRUE(byDefault.isSelected);

    // Now both are selected, and the order of the list decides.
    first.isSelected = true;
    EXPECT_EQ(meta.GetSelectedCharacter().Get(), &first);  // the first selected one counts
    meta.allCharacters.clear();
    // With no characters there is no default to fall back on, so the result is empty.
    EXPECT_FALSE(meta.GetSelectedCharacter());
}

TEST_F(RepairTest, RemoteUnlockTimesStopAtTheLaddersEndAndSkipWhatIsNotANumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Twelve values for three chests: the nine past the end are ignored. The second and third are
    // not finite, so those chests keep their 60 minutes.
    std::vector<double> remote = {5, nan, inf, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    meta.ApplyRemoteUnlockTimes(remote);
    EXPECT_EQ(meta.allChests[0]->timeToUnlock, 5);
    EXPECT_EQ(meta.allChests[1]->timeToUnlock, 60);
    EXPECT_EQ(meta.allChests[2]->timeToUnlock, 60);
    meta.ApplyRemoteUnlockTimes(std::vector<double>{1e300});  // finite, but no float holds it
    // The value is skipped like the others and the 5 from the first call stays.
    EXPECT_EQ(meta.allChests[0]->timeToUnlock, 5);
}

// Day 0 of month 0 is no date, so the start time is taken from the clock, which the fixture set to
// Noon.
TEST_F(RepairTest, ADealThatStartedOnAnImpossibleDateStartsNow) {
    ShopPackData deal;
    deal.Load(FromJson<ShopPackSaveData>(
        R"({"startTime": {"second": 0, "minute": 0, "hour": 0, "day": 0, "month": 0, "year": 0}})"));
    EXPECT_EQ(deal.startTime, DateTimeSaveData::From(Noon));
}

}  // namespace
}  // namespace Kiro::MetaTest

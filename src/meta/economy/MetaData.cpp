/*
 * Checks the economy's lists once they are loaded, then manages the state kept beside them: chest
 * slots, pending modifiers and the special deal. Load and ResetToDefault both go through
 * RepairSlots, which fits the slot list to the row that the index-based slot methods read. Those
 * methods find a tier's countdown by type, while remote times are written by position; the ladder
 * check in OnLoaded makes the two agree. MarkModifierInPlay and UseUpModifierInPlay bracket a run.
 */
#include "meta/economy/MetaData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game/GameplayData.h"
#include "engine/device/Log.h"
#include "engine/time/Time.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/BoosterData.h"
#include "meta/economy/ContentCheck.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/GameModifierData.h"
#include "meta/fridge/FridgeData.h"
#include "meta/gear/CharacterData.h"
#include "meta/gear/CustomizationData.h"
#include "meta/gear/UpgradeableCurveData.h"
#include "meta/progression/PlayerXPData.h"
#include "meta/shop/ShopPackData.h"

namespace Kiro::Meta {

REGISTER_DATA(MetaData, "Kiro.Meta.MetaData");

void MetaData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(allUpgradeCurves));
    fields.Optional(FIELD(metaMusic));
    fields.Optional(FIELD(metaAtmoAudio));
    fields.Optional(FIELD(allEndlessGameplays));
    fields.Required(FIELD(fridgeData));
    fields.Required(FIELD(playerXPData));
    fields.Optional(FIELD(allBoosters));
    fields.Optional(FIELD(allCharacters));
    fields.Optional(FIELD(allCurrencies));
    fields.Optional(FIELD(allGameModifiers));
    fields.Optional(FIELD(allCustomHeads));
    fields.Optional(FIELD(allCustomUpperBodies));
    fields.Optional(FIELD(allCustomLowerBodies));
    fields.Optional(FIELD(allCustomBoards));
    fields.Optional(FIELD(chestSlots));
    fields.Optional(FIELD(allChests));
    fields.Required(FIELD(letterChest));
    fields.Optional(FIELD(allSpecialDeals));
    fields.Required(FIELD(gemPack));
    fields.Required(FIELD(coinPack));
    fields.Required(FIELD(miniShopCoinPack));
    fields.Required(FIELD(miniShopGemPack));
    fields.State(FIELD(currentSpecialDealIndex));
    fields.State(FIELD(allSavedChestSlots));
    fields.State(FIELD(allSavedGameModifiers));
    fields.State(FIELD(modifierInPlay));
}

void MetaData::OnLoaded() {
    RequireEntries(*this, "allUpgradeCurves", allUpgradeCurves);
    RequireEntries(*this, "allBoosters", allBoosters);
    RequireEntries(*this, "allCharacters", allCharacters);
    RequireEntries(*this, "allCurrencies", allCurrencies);
    RequireEntries(*this, "allGameModifiers", allGameModifiers);
    RequireEntries(*this, "allCustomHeads", allCustomHeads);
    RequireEntries(*this, "allCustomUpperBodies", allCustomUpperBodies);
    RequireEntries(*this, "allCustomLowerBodies", allCustomLowerBodies);
    RequireEntries(*this, "allCustomBoards", allCustomBoards);
    RequireEntries(*this, "allChests", allChests);
    RequireEntries(*this, "allSpecialDeals", allSpecialDeals);

    // Each needed type is looked up on its own, so a list with a coin and a gem but no XP currency
    // is refused for the third. Duplicates of a type pass.
    for (CurrencyType needed : {CurrencyType::Coin, CurrencyType::Gem, CurrencyType::Xp})
        if (std::none_of(allCurrencies.begin(), allCurrencies.end(),
                         [needed](auto& c) { return c->currencyType == needed; }))
            RefuseContent(*this, "allCurrencies", "needs a coin, a gem and an XP currency");
    if (chestSlots < 1) RefuseContent(*this, "chestSlots", "must be at least 1");
    if (allChests.empty()) RefuseContent(*this, "allChests", "needs at least one tier");
    // Type values count from 0 and the message counts tiers from 1: the entry at position 2 needs
    // type value 2 and is otherwise reported as tier 3.
    for (std::size_t i = 0; i < allChests.size(); ++i)
        if (static_cast<std::size_t>(allChests[i]->type) != i)
            RefuseContent(*this, "allChests",
                          "entry " + std::to_string(i) + " must be tier " + std::to_string(i + 1) +
                              " (the ladder is in tier order)");
    // None and two are both refused, because GetSelectedCharacter falls back on the default when
    // nothing is selected.
    if (std::count_if(allCharacters.begin(), allCharacters.end(),
                      [](auto& c) { return c->isSelectedDefault; }) != 1)
        RefuseContent(*this, "allCharacters", "exactly one character must be selected by default");
    const std::pair<CustomizationCategory, const char*> gearLists[] = {
        {CustomizationCategory::Head, "allCustomHeads"},
        {CustomizationCategory::UpperBody, "allCustomUpperBodies"},
        {CustomizationCategory::LowerBody, "allCustomLowerBodies"},
        {CustomizationCategory::Board, "allCustomBoards"}};
    // Unlike the characters, a gear category may have no default at all.
    for (auto [category, field] : gearLists) {
        auto& list = GearList(category);
        if (std::count_if(list.begin(), list.end(), [](auto& g) { return g->isEquippedDefault; }) > 1)
            RefuseContent(*this, field, "at most one item may be equipped by default");
    }
    // The shop shows the current special deal.
    if (allSpecialDeals.empty()) RefuseContent(*this, "allSpecialDeals", "needs at least one deal");
}

// modifierInPlay is not written. Its record stays in the pending list until the run ends, so a
// save made during a run still holds it.
MetaSaveData MetaData::Save() {
    MetaSaveData data;
    data.currentSpecialDealIndex = currentSpecialDealIndex;
    data.allChestSlotSaveData = allSavedChestSlots;
    data.allGameModifierSlotSaveData = allSavedGameModifiers;
    return data;
}

void MetaData::Load(const MetaSaveData& data) {
    currentSpecialDealIndex = data.currentSpecialDealIndex;
    // With three deals, a saved 3 or -1 becomes 0, since the index is only good for positions 0 to
    // 2.
    if (currentSpecialDealIndex < 0 || currentSpecialDealIndex >= static_cast<int>(allSpecialDeals.size()))
        currentSpecialDealIndex = 0;
    // A save without slot records leaves the present ones standing; RepairSlots then works on
    // whichever list is there.
    if (!data.allChestSlotSaveData.empty()) allSavedChestSlots = data.allChestSlotSaveData;
    if (!data.allGameModifierSlotSaveData.empty()) allSavedGameModifiers = data.allGameModifierSlotSaveData;
    RepairSlots();
    // Whatever shows or applies a pending modifier takes the asset of its type.
    std::erase_if(allSavedGameModifiers, [this](auto& m) { return !HasModifier(m.type); });
}

void MetaData::ResetToDefault() {
    currentSpecialDealIndex = 0;
    // Cleared first, so that RepairSlots finds nothing to keep and builds the whole row from fresh
    // records.
    allSavedChestSlots.clear();
    RepairSlots();
    allSavedGameModifiers.clear();
}

// Works in three steps: mend bad records, cut the surplus, pad the shortage. Records keep their
// positions, because position is what ties a record to its slot. The max in the cut keeps a
// negative chestSlots from becoming a huge size in the cast.
void MetaData::RepairSlots() {
    for (auto& slot : allSavedChestSlots) {
        // Both tests come before the mending, because a mended date or tier would pass them and
        // the slot would not be emptied.
        bool impossibleDate = !slot.unlockStartTime.IsValid();
        bool unknownTier = !HasTier(slot.type);
        if (impossibleDate) slot.unlockStartTime = DateTimeSaveData::Now();
        if (unknownTier) slot.type = ChestType::One;
        if (impossibleDate || unknownTier) {
            slot.isEmpty = true;
            slot.isOpening = false;
        }
    }
    // Every slot container reads the record of its index; a record beyond the row would hide a chest.
    if (static_cast<int>(allSavedChestSlots.size()) > chestSlots)
        allSavedChestSlots.resize(static_cast<std::size_t>(std::max(chestSlots, 0)));
    // With chestSlots at 4 and two records present, this adds indexes 2 and 3: each new record
    // takes the list's size before it is pushed.
    while (static_cast<int>(allSavedChestSlots.size()) < chestSlots) {
        ChestSlotSaveData slot;
        slot.unlockStartTime = DateTimeSaveData::Now();
        slot.slotIndex = static_cast<int>(allSavedChestSlots.size());
        allSavedChestSlots.push_back(slot);
    }
}

// A slot whose type fails this test would get 0 minutes from GetBentoTimeToUnlockByType and count
// as done almost at once, so RepairSlots empties it.
bool MetaData::HasTier(ChestType chestType) const {
    return std::any_of(allChests.begin(), allChests.end(),
                       [&](auto& c) { return c && c->type == chestType; });
}

bool MetaData::HasModifier(GameModifierType modifierType) const {
    return std::any_of(allGameModifiers.begin(), allGameModifiers.end(),
                       [&](auto& m) { return m && m->type == modifierType; });
}

// A full row gives -1, which AddChest rejects with a warning, so the chest is then not stored.
int MetaData::GetEmptyChestIndex() const {
    for (std::size_t i = 0; i < allSavedChestSlots.size(); ++i)
        if (allSavedChestSlots[i].isEmpty) return static_cast<int>(i);
    return -1;
}

// An occupied slot is overwritten without a check, so the index should come from
// GetEmptyChestIndex.
void MetaData::AddChest(const Engine::Ref<ChestData>& chestData, int index) {
    if (!chestData || index < 0 || index >= static_cast<int>(allSavedChestSlots.size())) {
        Engine::Log::Warning("MetaData: no chest slot {} for a chest", index);
        return;
    }
    auto& slot = allSavedChestSlots[static_cast<std::size_t>(index)];
    slot.type = chestData->type;
    slot.slotIndex = index;
    slot.isEmpty = false;
    slot.unlockStartTime = DateTimeSaveData::Now();
    slot.isOpening = true;
}

int MetaData::GetBentoTier(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(allSavedChestSlots.size())) return -1;
    auto& slot = allSavedChestSlots[static_cast<std::size_t>(slotIndex)];
    // The type outlives the chest, so emptiness is read from isEmpty. Type value 0 is shown as
    // tier 1.
    return slot.isEmpty ? -1 : static_cast<int>(slot.type) + 1;
}

double MetaData::GetBentoUnlockTime(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(allSavedChestSlots.size())) return -1;
    auto& slot = allSavedChestSlots[static_cast<std::size_t>(slotIndex)];
    if (slot.isEmpty) return -1;
    double total = static_cast<double>(GetBentoTimeToUnlockByType(slot.type)) * 60.0;
    // A clock set back before the stamp counts the distance as elapsed, as the slot's own countdown does.
    auto seconds =
        static_cast<float>(Engine::Time::LocalNow().SecondsSince(slot.unlockStartTime.ToDateTime()));
    // A 30-minute tier has a total of 1800: a stamp 600 seconds ago leaves 1200, and so does one
    // 600 seconds ahead of the clock. Exactly 0 left is still returned as 0; only below that does
    // it become -1.
    double left = total - std::abs(static_cast<double>(seconds));
    return left < 0 ? -1 : left;
}

// Slots store only their start, so a change to timeToUnlock, as by ApplyRemoteUnlockTimes, also
// moves the end of countdowns already running.
float MetaData::GetBentoTimeToUnlockByType(ChestType chestType) const {
    for (auto& chest : allChests)
        if (chest && chest->type == chestType) return chest->timeToUnlock;
    return 0;
}

int MetaData::GetCurrentBentoBoxesCount() const {
    return static_cast<int>(std::count_if(allSavedChestSlots.begin(), allSavedChestSlots.end(),
                                          [](auto& s) { return !s.isEmpty; }));
}

// Writes as well as reads: the fallback pick is marked selected, so the next call finds it in the
// first loop.
Engine::Ref<CharacterData> MetaData::GetSelectedCharacter() {
    for (auto& character : allCharacters)
        if (character && character->isSelected) return character;
    Engine::Ref<CharacterData> pick;
    for (auto& character : allCharacters)
        if (character && character->isSelectedDefault) {
            pick = character;
            break;
        }
    // Matters only when no default was found; pick is then set once, to the first character that
    // is not null.
    for (auto& character : allCharacters)
        if (!pick && character) pick = character;
    if (pick) pick->isSelected = true;
    return pick;
}

std::vector<Engine::Ref<CustomizationData>>& MetaData::GearList(CustomizationCategory category) {
    switch (category) {
        case CustomizationCategory::UpperBody:
            return allCustomUpperBodies;
        case CustomizationCategory::LowerBody:
            return allCustomLowerBodies;
        case CustomizationCategory::Board:
            return allCustomBoards;
        // Leaves the switch for the shared return below, where a value outside the enum ends up
        // too.
        case CustomizationCategory::Head:
            break;
    }
    return allCustomHeads;
}

void MetaData::ApplyRemoteUnlockTimes(std::span<const double> minutes) {
    // The smallest of the three wins: 6 values for 8 tiers set the first 6, and the other two keep
    // their times.
    std::size_t n = std::min({static_cast<std::size_t>(RemoteChestTimes), minutes.size(), allChests.size()});
    for (std::size_t i = 0; i < n; ++i) {
        auto value = static_cast<float>(minutes[i]);
        // Both forms are tested, because a double such as 1e300 is finite yet too large for a
        // float.
        if (allChests[i] && std::isfinite(minutes[i]) && std::isfinite(value))
            allChests[i]->timeToUnlock = value;
    }
}

// Copies the type and leaves the record queued; UseUpModifierInPlay later compares the front of
// the queue with this copy.
void MetaData::MarkModifierInPlay() {
    modifierInPlay =
        allSavedGameModifiers.empty() ? GameModifierType::None : allSavedGameModifiers.front().type;
}

void MetaData::UseUpModifierInPlay() {
    // If the run began with nothing pending, the mark is None and a modifier won during it stays.
    // With two queued and the first in play, only the first goes.
    if (modifierInPlay != GameModifierType::None && !allSavedGameModifiers.empty() &&
        allSavedGameModifiers.front().type == modifierInPlay)
        allSavedGameModifiers.erase(allSavedGameModifiers.begin());
    // Reset on either path, so a second call removes nothing.
    modifierInPlay = GameModifierType::None;
}

}  // namespace Kiro::Meta

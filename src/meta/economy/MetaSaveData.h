#pragma once
// The meta data's part of the save document (`metaSaveData`): the chest slots and the pending game
// modifiers. A slot record is also the slot's run-time state.

#include <vector>

#include "engine/assets/Fields.h"
#include "meta/economy/DateTimeSaveData.h"
#include "meta/economy/EconomyTypes.h"

namespace Kiro::Meta {

struct ChestSlotSaveData {
    /// The tier in the slot; kept when the slot is emptied.
    ChestType type = ChestType::One;
    /// When the chest went into the slot and its countdown began; kept when the slot is emptied.
    DateTimeSaveData unlockStartTime;
    int slotIndex = 0;
    bool isEmpty = true;
    /// Locked behind a video; nothing in the game locks a slot yet.
    bool isAdLocked = false;
    /// The countdown is running.
    bool isOpening = false;

    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(type));
        fields.Optional(FIELD(unlockStartTime));
        fields.Optional(FIELD(slotIndex));
        fields.Optional(FIELD(isEmpty));
        fields.Optional(FIELD(isAdLocked));
        fields.Optional(FIELD(isOpening));
    }
};

/// A game modifier won and not yet used up.
struct GameModifierSlotSaveData {
    GameModifierType type = GameModifierType::None;
    void Describe(Engine::Fields& fields) { fields.Optional(FIELD(type)); }
};

struct MetaSaveData {
    int currentSpecialDealIndex = 0;
    std::vector<ChestSlotSaveData> allChestSlotSaveData;                // in slot order
    std::vector<GameModifierSlotSaveData> allGameModifierSlotSaveData;  // oldest first

    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(currentSpecialDealIndex));
        fields.Optional(FIELD(allChestSlotSaveData));
        fields.Optional(FIELD(allGameModifierSlotSaveData));
    }
};

}  // namespace Kiro::Meta

/*
 * Holds the whole of a player's progress as one plain record, with one member per section of the
 * file. The save controller fills it from the assets and writes it through Describe, but on the
 * way back it reads section by section, looking each one up by the member's name as a string.
 * Renaming a member here without changing that string makes the section count as missing, and its
 * assets then start from their defaults.
 */
#pragma once
// The save document, key by key in the order it is written.

#include <string>
#include <vector>

#include "core/game/GameData.h"
#include "core/game/GameplayData.h"
#include "core/game/ILevelCollector.h"
#include "engine/assets/Fields.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/MetaSaveData.h"
#include "meta/fridge/FridgeData.h"
#include "meta/gear/CharacterData.h"
#include "meta/gear/CustomizationData.h"
#include "meta/progression/PlayerXPData.h"
#include "meta/shop/ShopPackData.h"

namespace Kiro::Save {

struct SaveData {
    std::string appVersion;
    Meta::MetaSaveData metaSaveData;
    Meta::FridgeSaveData fridge;
    Meta::PlayerXPSaveData playerXP;
    Game::GameSaveData gameSaveData;
    std::vector<Gameplay::GameplaySaveData> allGameplays;
    Game::LevelCollectorSaveData levelCollector;
    std::vector<Meta::CurrencySaveData> allCurrencies;
    std::vector<Meta::CharacterSaveData> allCharacters;
    std::vector<Meta::CustomizationSaveData> allCustomHeads;
    std::vector<Meta::CustomizationSaveData> allCustomUpperBodies;
    std::vector<Meta::CustomizationSaveData> allCustomLowerBodies;
    std::vector<Meta::CustomizationSaveData> allCustomBoards;
    std::vector<Meta::ShopPackSaveData> allSpecialDeals;

    // The list records carry their meaning by position: record 2 belongs to asset 2 of the
    // matching list, so reordering an asset list hands old progress to the wrong asset.
    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(appVersion));
        fields.Optional(FIELD(metaSaveData));
        fields.Optional(FIELD(fridge));
        fields.Optional(FIELD(playerXP));
        fields.Optional(FIELD(gameSaveData));
        fields.Optional(FIELD(allGameplays));
        fields.Optional(FIELD(levelCollector));
        fields.Optional(FIELD(allCurrencies));
        fields.Optional(FIELD(allCharacters));
        fields.Optional(FIELD(allCustomHeads));
        fields.Optional(FIELD(allCustomUpperBodies));
        fields.Optional(FIELD(allCustomLowerBodies));
        fields.Optional(FIELD(allCustomBoards));
        fields.Optional(FIELD(allSpecialDeals));
    }
};

}  // namespace Kiro::Save

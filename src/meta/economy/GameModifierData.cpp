/*
 * Registers the game modifier asset and describes its fields after the inherited item fields. One
 * class carries the values for coins, boosters, ingredients and XP side by side, with the type
 * field telling the modifiers apart.
 */
#include "meta/economy/GameModifierData.h"

#include "engine/assets/Fields.h"

namespace Kiro::Meta {

REGISTER_DATA(GameModifierData, "Kiro.Meta.GameModifierData");

void GameModifierData::Describe(Engine::Fields& fields) {
    ItemData::Describe(fields);
    fields.Optional(FIELD(type));
    fields.Optional(FIELD(glowColor));
    fields.Optional(FIELD(inGameIcon));
    fields.Optional(FIELD(extraCoinsPercentage));
    fields.Optional(FIELD(extraBoostersPercentage));
    fields.Optional(FIELD(extraIngredientsScoreMultiplier));
    fields.Optional(FIELD(extraXPPerTrick));
    fields.Optional(FIELD(extraXPPerRail));
    fields.Optional(FIELD(extraXPPerRailRate));
    fields.Optional(FIELD(extraXPPerBirdBounce));
}

}  // namespace Kiro::Meta

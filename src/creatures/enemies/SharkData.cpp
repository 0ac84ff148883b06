/*
 * Registers the shark boss's tuning as a data type and describes its own fields after those common
 * to level objects.
 */
#include "creatures/enemies/SharkData.h"

namespace Kiro::Enemies {

REGISTER_DATA(SharkData, "Kiro.Enemies.SharkData");

void SharkData::Describe(Engine::Fields& fields) {
    LevelObjectData::Describe(fields);
    fields.Optional(FIELD(totalHealth));
    fields.Optional(FIELD(anticipationSpeed));
    fields.Optional(FIELD(anticipationWaveHeightOffset));
    fields.Optional(FIELD(attackAfter));
    fields.Optional(FIELD(attackSpeed));
    fields.Optional(FIELD(attackJumpSpeed));
    fields.Optional(FIELD(attackJumpCurve));
    // The one required field here: the numbers have defaults in the class, but a volley has no
    // bomb to fall back on.
    fields.Required(FIELD(bombPrefab));
    fields.Optional(FIELD(bombShootRate));
    fields.Optional(FIELD(bombMaxBombs));
    fields.Optional(FIELD(bombUpDownCurve));
    fields.Optional(FIELD(bombUpDownSpeed));
}

}  // namespace Kiro::Enemies

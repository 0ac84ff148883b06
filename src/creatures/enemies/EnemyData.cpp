/*
 * Registers the base enemy asset and adds its optional warning-sign flag to the level-object
 * fields.
 */
#include "creatures/enemies/EnemyData.h"

namespace Kiro::Enemies {

REGISTER_DATA(EnemyData, "Kiro.Enemies.EnemyData");

void EnemyData::Describe(Engine::Fields& fields) {
    LevelObjectData::Describe(fields);
    fields.Optional(FIELD(isWarningSignShown));
}

}  // namespace Kiro::Enemies

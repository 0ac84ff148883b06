/*
 * Describes the drifter's speed factor after the base enemy fields; it is optional and starts at
 * 1.
 */
#include "creatures/enemies/SmallJellyData.h"

namespace Kiro::Enemies {

REGISTER_DATA(SmallJellyData, "Kiro.Enemies.SmallJellyData");

void SmallJellyData::Describe(Engine::Fields& fields) {
    EnemyData::Describe(fields);
    fields.Optional(FIELD(speedMultiplier));
}

}  // namespace Kiro::Enemies

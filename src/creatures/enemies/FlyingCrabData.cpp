/*
 * Registers the flying crab's asset and adds its optional speed factor to the enemy fields.
 */
#include "creatures/enemies/FlyingCrabData.h"

namespace Kiro::Enemies {

REGISTER_DATA(FlyingCrabData, "Kiro.Enemies.FlyingCrabData");

void FlyingCrabData::Describe(Engine::Fields& fields) {
    EnemyData::Describe(fields);
    fields.Optional(FIELD(speedMultiplier));
}

}  // namespace Kiro::Enemies

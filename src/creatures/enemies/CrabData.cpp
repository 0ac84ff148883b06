/*
 * Registers the crab's tuning as a data asset and adds its four ranges, each optional, to the
 * enemy fields.
 */
#include "creatures/enemies/CrabData.h"

namespace Kiro::Enemies {

REGISTER_DATA(CrabData, "Kiro.Enemies.CrabData");

void CrabData::Describe(Engine::Fields& fields) {
    EnemyData::Describe(fields);
    fields.Optional(FIELD(minMaxWalkSpeed));
    fields.Optional(FIELD(minMaxIdleTime));
    fields.Optional(FIELD(minMaxWalkTime));
    fields.Optional(FIELD(minMaxScale));
}

}  // namespace Kiro::Enemies

/*
 * Registers the piranha's speed and size ranges as optional fields, after those of its base data.
 */
#include "creatures/enemies/PiranhaData.h"

namespace Kiro::Enemies {

REGISTER_DATA(PiranhaData, "Kiro.Enemies.PiranhaData");

void PiranhaData::Describe(Engine::Fields& fields) {
    EnemyData::Describe(fields);
    fields.Optional(FIELD(minMaxSpeed));
    fields.Optional(FIELD(minMaxScale));
}

}  // namespace Kiro::Enemies

/*
 * Adds a ramp's speed factor, height offset and launch force, all optional, to the base's fields.
 */
#include "world/mechanics/RampData.h"

namespace Kiro::Mechanics {

REGISTER_DATA(RampData, "Kiro.Mechanics.RampData");

void RampData::Describe(Engine::Fields& fields) {
    LevelObjectData::Describe(fields);
    fields.Optional(FIELD(speed));
    fields.Optional(FIELD(heightOffset));
    fields.Optional(FIELD(rampForce));
}

}  // namespace Kiro::Mechanics

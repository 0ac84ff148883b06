/*
 * Adds the arc's fields to those of FishData, whose Describe runs first and brings in the general
 * pickup fields too.
 */
#include "creatures/pickups/FlyingFishData.h"

#include "engine/assets/Fields.h"

namespace Kiro::Pickup {

REGISTER_DATA(FlyingFishData, "Kiro.Pickup.FlyingFishData");

void FlyingFishData::Describe(Engine::Fields& fields) {
    FishData::Describe(fields);
    fields.Optional(FIELD(yCurve));
    fields.Optional(FIELD(ySpeed));
    fields.Optional(FIELD(yHeight));
    fields.Optional(FIELD(xSpeed));
}

}  // namespace Kiro::Pickup

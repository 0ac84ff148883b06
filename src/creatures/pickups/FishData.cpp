/*
 * Binds the fish tuning to its asset fields on top of those of PickupData; the fields added here
 * are optional, so an asset may leave them out and keep the defaults.
 */
#include "creatures/pickups/FishData.h"

#include "engine/assets/Fields.h"

namespace Kiro::Pickup::Fish {

REGISTER_DATA(FishData, "Kiro.Pickup.FishData");

void FishData::Describe(Engine::Fields& fields) {
    PickupData::Describe(fields);
    fields.Optional(FIELD(fishName));
    fields.Optional(FIELD(location));
    fields.Optional(FIELD(spawningProbability));
    fields.Optional(FIELD(fishIcon));
    fields.Optional(FIELD(minMaxSpeed));
    fields.Optional(FIELD(minMaxScale));
    fields.Optional(FIELD(jumpRate));
    fields.Optional(FIELD(jumpProbability));
}

}  // namespace Kiro::Pickup::Fish

/*
 * Adds the bird's speed factor, fish and bounce sound, all optional, to the fields that PickupData
 * describes.
 */
#include "creatures/pickups/BirdData.h"

#include "engine/assets/Fields.h"

namespace Kiro::Pickup {

REGISTER_DATA(BirdData, "Kiro.Pickup.BirdData");

void BirdData::Describe(Engine::Fields& fields) {
    PickupData::Describe(fields);
    fields.Optional(FIELD(speedMultiplier));
    fields.Optional(FIELD(fishData));
    fields.Optional(FIELD(bounceSfx));
}

}  // namespace Kiro::Pickup

/*
 * Registers the booster asset and describes its fields on top of the inherited item fields.
 */
#include "meta/economy/BoosterData.h"

#include "engine/assets/Fields.h"

namespace Kiro::Meta {

REGISTER_DATA(BoosterData, "Kiro.Meta.BoosterData");

void BoosterData::Describe(Engine::Fields& fields) {
    ItemData::Describe(fields);
    fields.Optional(FIELD(type));
    fields.Optional(FIELD(inGamePrice));
    fields.Optional(FIELD(totalActiveTime));
    fields.Optional(FIELD(fishMagnetRange));
    // A running countdown, so described as state, not as a setting.
    fields.State(FIELD(timeLeft));
}

}  // namespace Kiro::Meta

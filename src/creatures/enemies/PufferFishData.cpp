/*
 * Registers the puffer fish's tuning as a data type and names the fields that can be loaded into
 * it, all of its own being optional.
 */
#include "creatures/enemies/PufferFishData.h"

namespace Kiro::Enemies {

REGISTER_DATA(PufferFishData, "Kiro.Enemies.PufferFishData");

void PufferFishData::Describe(Engine::Fields& fields) {
    // Keeps the general enemy settings in the same record.
    EnemyData::Describe(fields);
    fields.Optional(FIELD(sfxPufferSpawn));
    fields.Optional(FIELD(sfxPufferAttack));
    fields.Optional(FIELD(sfxPufferDespawn));
    fields.Optional(FIELD(yCurve));
    fields.Optional(FIELD(yCurveSpeed));
    fields.Optional(FIELD(shootAfter));
    fields.Optional(FIELD(bulletPrefab));
    fields.Optional(FIELD(moveOutAfter));
}

}  // namespace Kiro::Enemies

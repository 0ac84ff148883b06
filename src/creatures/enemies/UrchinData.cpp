/*
 * Registers the urchin's tuning and lists its fields after those of EnemyData; all the fields
 * added here are optional, and the header's initialisers give their starting values.
 */
#include "creatures/enemies/UrchinData.h"

namespace Kiro::Enemies {

REGISTER_DATA(UrchinData, "Kiro.Enemies.UrchinData");

void UrchinData::Describe(Engine::Fields& fields) {
    EnemyData::Describe(fields);
    fields.Optional(FIELD(ySpeed));
    fields.Optional(FIELD(shootLaserAfter));
    fields.Optional(FIELD(holdLaserFor));
    fields.Optional(FIELD(moveOutAfter));
    fields.Optional(FIELD(sfxSpawnBody));
    fields.Optional(FIELD(sfxDespawnBody));
    fields.Optional(FIELD(sfxChargeLaser));
    fields.Optional(FIELD(sfxIdleLaser));
    fields.Optional(FIELD(sfxDespawnLaser));
}

}  // namespace Kiro::Enemies

/*
 * Declares to the engine which of the boss's tuning values an asset may or must supply.
 */
#include "creatures/enemies/MotherUrchinData.h"

namespace Kiro::Enemies {

REGISTER_DATA(MotherUrchinData, "Kiro.Enemies.MotherUrchinData");

void MotherUrchinData::Describe(Engine::Fields& fields) {
    LevelObjectData::Describe(fields);
    fields.Optional(FIELD(totalHealth));
    fields.Optional(FIELD(moveUpDownCurve));
    fields.Optional(FIELD(moveUpDownSpeed));
    // The two bullet prefabs have no usable default, so they are required. The optional numbers
    // start from the values in the class, such as 10 health or 0.4 seconds between big shots.
    fields.Required(FIELD(bigBulletPrefab));
    fields.Optional(FIELD(bigBulletFireRate));
    fields.Optional(FIELD(bigBulletAmount));
    fields.Required(FIELD(smallBulletPrefab));
    fields.Optional(FIELD(smallBulletAmount));
    fields.Optional(FIELD(smallBulletSpread));
    fields.Optional(FIELD(sfxSpawn));
    fields.Optional(FIELD(sfxHit));
    fields.Optional(FIELD(sfxDeath));
    fields.Optional(FIELD(sfxChargeLaser));
    fields.Optional(FIELD(sfxSpawnLaser));
    fields.Optional(FIELD(sfxIdleLaser));
    fields.Optional(FIELD(sfxDespawnLaser));
    fields.Optional(FIELD(sfxBigBulletsFire));
    fields.Optional(FIELD(sfxSmallBulletsFire));
}

}  // namespace Kiro::Enemies

/*
 * Registers the bullet's data type and reads its optional hit value and speed after the base
 * fields.
 */
#include "rider/projectiles/BulletData.h"

#include "engine/assets/Fields.h"

namespace Kiro::Player {

REGISTER_DATA(BulletData, "Kiro.Player.BulletData");

void BulletData::Describe(Engine::Fields& fields) {
    Level::LevelObjectData::Describe(fields);
    fields.Optional(FIELD(hitValue));
    fields.Optional(FIELD(speed));
}

}  // namespace Kiro::Player

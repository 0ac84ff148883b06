/*
 * Binds the boss's tuning to data fields; of those listed here only the shot template is required.
 */
#include "creatures/enemies/OctobossData.h"

namespace Kiro::Enemies {

REGISTER_DATA(OctobossData, "Kiro.Enemies.OctobossData");

void OctobossData::Describe(Engine::Fields& fields) {
    LevelObjectData::Describe(fields);
    fields.Optional(FIELD(totalHealth));
    fields.Optional(FIELD(appearanceCurve));
    fields.Optional(FIELD(appearanceSpeed));
    fields.Optional(FIELD(moveBackCurve));
    fields.Optional(FIELD(moveBackSpeed));
    fields.Optional(FIELD(moveForwardCurve));
    fields.Optional(FIELD(moveForwardSpeed));
    fields.Required(FIELD(shootPrefab));
    fields.Optional(FIELD(shootRate));
    fields.Optional(FIELD(shootMaxBullets));
    fields.Optional(FIELD(shootPrefabScale));
    fields.Optional(FIELD(moveOutCurve));
    fields.Optional(FIELD(moveOutSpeed));
    // May be left unset: State_Octoboss_Base::PlaceSplash returns early when this template is not
    // valid.
    fields.Optional(FIELD(landSplashPrefab));
}

}  // namespace Kiro::Enemies

/*
 * Registers one crab's override component and describes its two walls, its switch and its pace as
 * optional fields, beside those of any component.
 */
#include "creatures/enemies/CrabDataOverride.h"

#include "creatures/enemies/CrabInvisbleWall.h"
#include "engine/assets/Fields.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(CrabDataOverride, "Kiro.Enemies.CrabDataOverride");

void CrabDataOverride::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(leftWall));
    fields.Optional(FIELD(rightWall));
    fields.Optional(FIELD(overrideSettings));
    fields.Optional(FIELD(speedMultiplier));
}

}  // namespace Kiro::Enemies

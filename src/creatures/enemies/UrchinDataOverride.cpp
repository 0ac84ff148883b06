/*
 * Registers the per-urchin timing component and lists its switch and two times, which
 * UrchinController consults before the shared data.
 */
#include "creatures/enemies/UrchinDataOverride.h"

#include "engine/assets/Fields.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(UrchinDataOverride, "Kiro.Enemies.UrchinDataOverride");

void UrchinDataOverride::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(overrideSettings));
    fields.Optional(FIELD(moveOutAfter));
    fields.Optional(FIELD(holdLaserFor));
}

}  // namespace Kiro::Enemies

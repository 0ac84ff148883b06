/*
 * Registers the per-puffer timing component and describes its switch and two times as optional
 * fields, after those of the component base.
 */
#include "creatures/enemies/PufferFishDataOverride.h"

#include "engine/assets/Fields.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(PufferFishDataOverride, "Kiro.Enemies.PufferFishDataOverride");

void PufferFishDataOverride::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(overrideSettings));
    fields.Optional(FIELD(moveOutAfter));
    fields.Optional(FIELD(shootAfter));
}

}  // namespace Kiro::Enemies

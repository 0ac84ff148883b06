/*
 * Puts its object at the world origin on creation and again at start, which overrides a position
 * set between the two.
 */
#include "world/wave/WaveMover.h"

#include "core/helpers/DebugTools.h"
#include "engine/assets/Fields.h"

namespace Kiro::Wave {

REGISTER_COMPONENT(WaveMover, "Kiro.Wave.WaveMover");

void WaveMover::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(alignCamCtrl));
}

void WaveMover::OnCreate() { object().SetPosition(glm::vec3(0)); }

void WaveMover::OnStart() { object().SetPosition(glm::vec3(0)); }

}  // namespace Kiro::Wave

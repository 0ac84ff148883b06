/*
 * Opens four lists of tutorial steps to the template; each is optional, so a template may leave
 * out any of them, and no steps are run here.
 */
#include "meta/flow/MetaTutorialController.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(MetaTutorialController, "Kiro.Meta.MetaTutorialController");

void MetaTutorialController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(metaKiroTutorialSequence));
    fields.Optional(FIELD(metaChestTutorialSequence));
    fields.Optional(FIELD(metaGearsTutorialSequence));
    fields.Optional(FIELD(metaChestsFullSequence));
}

}  // namespace Kiro::Meta

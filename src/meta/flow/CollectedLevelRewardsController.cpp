/*
 * Registers the anchor holder and lists its references; it has no behaviour beyond handing them
 * out.
 */
#include "meta/flow/CollectedLevelRewardsController.h"

#include "engine/ui/SkeletonGraphic.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(CollectedLevelRewardsController, "Kiro.Meta.CollectedLevelRewardsController");

void CollectedLevelRewardsController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(coinsContainer));
    fields.Required(FIELD(gemsContainer));
    fields.Required(FIELD(xpContainer));
    // Optional, like shardTarget below, so users of the shard getters must allow for an empty
    // reference.
    fields.Optional(FIELD(shardContainer));
    fields.Required(FIELD(chestIcon));
    fields.Required(FIELD(coinsTarget));
    fields.Required(FIELD(gemsTarget));
    fields.Required(FIELD(xpTarget));
    fields.Optional(FIELD(shardTarget));
}

}  // namespace Kiro::Meta

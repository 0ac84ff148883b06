/*
 * Registers the roadmap's asset type and lists its prefabs and unlocks, all as optional fields.
 */
#include "meta/progression/RoadmapData.h"

namespace Kiro::Meta {

REGISTER_DATA(RoadmapData, "Kiro.Meta.RoadmapData");

void RoadmapData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(recipePrefab));
    fields.Optional(FIELD(truckPrefab));
    fields.Optional(FIELD(allUnlockData));
}

}  // namespace Kiro::Meta

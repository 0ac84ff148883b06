/*
 * Registers the segment template asset and adds the collider width as state after the fields
 * inherited from the level object data.
 */
#include "world/segment/SegmentObjectData.h"

#include "engine/assets/Fields.h"
#include "world/segment/ChildData.h"
#include "world/segment/RandomSetContainer.h"

namespace Kiro::Segment {

REGISTER_DATA(SegmentObjectData, "Kiro.Segment.SegmentObjectData");

void SegmentObjectData::Describe(Engine::Fields& fields) {
    Level::LevelObjectData::Describe(fields);
    fields.State(FIELD(size));
}

}  // namespace Kiro::Segment

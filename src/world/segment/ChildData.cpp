/*
 * Lists the placement record's fields for loading, all of them optional, so a record may leave any
 * out.
 */
#include "world/segment/ChildData.h"

#include "engine/assets/Fields.h"
#include "world/level/LevelObjectData.h"

namespace Kiro::Segment {

void ChildData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(data));
    fields.Optional(FIELD(origParent));
    fields.Optional(FIELD(pos));
    fields.Optional(FIELD(rot));
    fields.Optional(FIELD(scale));
}

}  // namespace Kiro::Segment

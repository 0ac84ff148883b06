/*
 * Lists the gear item's own fields, all optional, after those of ItemData; the shard count is not
 * among the ones added here.
 */
#include "meta/gear/CustomizationData.h"

namespace Kiro::Meta {

REGISTER_DATA(CustomizationData, "Kiro.Meta.CustomizationData");

void CustomizationData::Describe(Engine::Fields& fields) {
    ItemData::Describe(fields);
    fields.Optional(FIELD(modelID));
    fields.Optional(FIELD(modelsToHide));
    fields.Optional(FIELD(isSelected));
    fields.Optional(FIELD(isEquipped));
    fields.Optional(FIELD(isEquippedDefault));
}

}  // namespace Kiro::Meta

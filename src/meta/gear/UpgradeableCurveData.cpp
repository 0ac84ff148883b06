/*
 * Registers the curve asset and exposes its lookup key and its curve as optional fields.
 */
#include "meta/gear/UpgradeableCurveData.h"

#include "engine/assets/Fields.h"

namespace Kiro::Meta {

REGISTER_DATA(UpgradeableCurveData, "Kiro.Meta.UpgradeableCurveData");

void UpgradeableCurveData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(curveType));
    fields.Optional(FIELD(curve));
}

}  // namespace Kiro::Meta

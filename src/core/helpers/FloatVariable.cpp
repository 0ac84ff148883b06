/*
 * Registers a data asset type and describes its one float as an optional field.
 */
#include "core/helpers/FloatVariable.h"

#include "engine/assets/Fields.h"

namespace ZUB_Core::Types {

REGISTER_DATA(FloatVariable, "ZUB_Core.Types.FloatVariable");

void FloatVariable::Describe(Engine::Fields& fields) { fields.Optional(FIELD(value)); }

}  // namespace ZUB_Core::Types

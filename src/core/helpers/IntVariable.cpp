/*
 * Registers a data asset type and describes its one integer as an optional field.
 */
#include "core/helpers/IntVariable.h"

#include "engine/assets/Fields.h"

namespace ZUB_Core::Types {

REGISTER_DATA(IntVariable, "ZUB_Core.Types.IntVariable");

void IntVariable::Describe(Engine::Fields& fields) { fields.Optional(FIELD(value)); }

}  // namespace ZUB_Core::Types

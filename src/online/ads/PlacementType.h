#pragma once
// Where a rewarded video is shown; analytics sends the name.

#include "engine/assets/Fields.h"

namespace Kiro::Ad {

enum class PlacementType { None, Revive, DiscardChest };
REFLECT_ENUM(PlacementType, None, Revive, DiscardChest)

}  // namespace Kiro::Ad

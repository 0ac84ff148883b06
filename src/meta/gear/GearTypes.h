#pragma once

#include "engine/assets/Fields.h"

namespace Kiro::Meta {

/// Chooses the character's voice.
enum class CharacterSex { Male, Female };
REFLECT_ENUM(CharacterSex, Male, Female)

/// The four gear lists of the meta data, in this order.
enum class CustomizationCategory : int { Head, UpperBody, LowerBody, Board };
REFLECT_ENUM(CustomizationCategory, Head, UpperBody, LowerBody, Board)

enum class UpgradeableCurveType { Linear, EaseInOutQuad, EaseInOutCubic, EaseInOutQuart };
REFLECT_ENUM(UpgradeableCurveType, Linear, EaseInOutQuad, EaseInOutCubic, EaseInOutQuart)

}  // namespace Kiro::Meta

#pragma once
// The root of a group of level objects laid out together inside a segment, and its data asset.

#include "world/level/LevelObject.h"
#include "world/level/LevelObjectData.h"

namespace Kiro::Pattern {

class PatternController : public Kiro::Level::LevelObject {};

class PatternData : public Kiro::Level::LevelObjectData {};

}  // namespace Kiro::Pattern

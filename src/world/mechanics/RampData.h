#pragma once
// The tuning of a ramp.

#include "world/level/LevelObjectData.h"

namespace Kiro::Mechanics {

class RampData : public Level::LevelObjectData {
public:
    float speed = 1;  // factor on the level speed
};

}  // namespace Kiro::Mechanics

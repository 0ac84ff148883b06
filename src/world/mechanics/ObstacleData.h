#pragma once
// The tuning of an obstacle.

#include "world/level/LevelObjectData.h"

namespace Kiro::Obstacles {

class ObstacleData : public Level::LevelObjectData {
public:
    int hitValue = 1;
    float speedMultiplier = 1;  // factor on the level speed
};

}  // namespace Kiro::Obstacles

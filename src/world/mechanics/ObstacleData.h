#pragma once
// An obstacle's tuning.

#include "world/level/LevelObjectData.h"

namespace Kiro::Obstacles {

class ObstacleData : public Level::LevelObjectData {
public:
    void Describe(Engine::Fields& fields) override;

    int hitValue = 1;           // passed to the rider with each hit
    float speedMultiplier = 1;  // factor on the level speed
};

}  // namespace Kiro::Obstacles

#pragma once
// A ramp's tuning.

#include "world/level/LevelObjectData.h"

namespace Kiro::Mechanics {

class RampData : public Level::LevelObjectData {
public:
    void Describe(Engine::Fields& fields) override;

    float speed = 1;         // factor on the level speed
    float heightOffset = 1;  // world units above the wave while riding it
    float rampForce = 10;    // upward speed given to the rider, units per second
};

}  // namespace Kiro::Mechanics

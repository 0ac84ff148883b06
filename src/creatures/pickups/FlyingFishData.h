#pragma once
// The tuning of a flying fish: a fish that arcs over the wave.

#include "creatures/pickups/FishData.h"

namespace Kiro::Pickup {

class FlyingFishData : public Fish::FishData {
public:
    float xSpeed = 1;  // factor on the level speed
};

}  // namespace Kiro::Pickup

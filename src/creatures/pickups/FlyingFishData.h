#pragma once
// The tuning of a flying fish: a fish that leaps over the wave in a repeating arc.

#include "creatures/pickups/FishData.h"
#include "engine/tween/Curve.h"

namespace Kiro::Pickup {

class FlyingFishData : public Fish::FishData {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Curve yCurve;  // the arc's height profile over 0..1
    float ySpeed = 2;      // arcs per second
    float yHeight = 3;     // world units at a curve value of 1
    float xSpeed = 1;      // factor on the level speed
};

}  // namespace Kiro::Pickup

#pragma once
// One crab's own walls and pace, set where it is placed; the pace counts only while overrideSettings is
// on, the walls always.

#include "engine/scene/Component.h"

namespace Kiro::Enemies {

class CrabInvisbleWall;

class CrabDataOverride : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<CrabInvisbleWall> leftWall;
    Engine::Ref<CrabInvisbleWall> rightWall;
    bool overrideSettings = false;
    float speedMultiplier = 0;  // with overrideSettings: the walking speed, units per second
};

}  // namespace Kiro::Enemies

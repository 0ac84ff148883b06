#pragma once
// The rider's bullet: what it deals and how fast it flies.

#include "world/level/LevelObjectData.h"

namespace Kiro::Player {

class BulletData : public Level::LevelObjectData {
public:
    void Describe(Engine::Fields& fields) override;

    float hitValue = 1;  // health points per hit
    float speed = 3;     // world units per second
};

}  // namespace Kiro::Player

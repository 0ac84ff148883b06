#pragma once
// The tuning of a drifter: its speed as a factor on the level speed.

#include "creatures/enemies/EnemyData.h"

namespace Kiro::Enemies {

class SmallJellyData : public EnemyData {
public:
    void Describe(Engine::Fields& fields) override;

    float speedMultiplier = 1;  // factor on the level speed
};

}  // namespace Kiro::Enemies

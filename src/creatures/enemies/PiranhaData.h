#pragma once
// A piranha's tuning: the ranges its speed and size are drawn from.

#include "creatures/enemies/EnemyData.h"

namespace Kiro::Enemies {

class PiranhaData : public EnemyData {
public:
    void Describe(Engine::Fields& fields) override;

    glm::vec2 minMaxSpeed{0, 0};  // factors on the level speed: minimum in x, maximum in y
    glm::vec2 minMaxScale{0, 0};  // minimum in x, maximum in y
};

}  // namespace Kiro::Enemies

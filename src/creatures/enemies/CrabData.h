#pragma once
// The walking crab's tuning: each range is a minimum (x) and a maximum (y) to draw from.

#include "creatures/enemies/EnemyData.h"

namespace Kiro::Enemies {

class CrabData : public EnemyData {
public:
    void Describe(Engine::Fields& fields) override;

    glm::vec2 minMaxWalkSpeed{0};  // units per second
    glm::vec2 minMaxIdleTime{0};   // seconds
    glm::vec2 minMaxWalkTime{0};   // seconds
    glm::vec2 minMaxScale{0};      // read by nothing
};

}  // namespace Kiro::Enemies

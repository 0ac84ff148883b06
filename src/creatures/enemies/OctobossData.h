#pragma once
// The octopus boss's tuning: its health, the curves and speeds of its moves, its shots and its splash.

#include "engine/assets/Assets.h"
#include "engine/tween/Curve.h"
#include "world/level/LevelObjectData.h"

namespace Kiro::Enemies {

class OctobossData : public Level::LevelObjectData {
public:
    void Describe(Engine::Fields& fields) override;

    float totalHealth = 10;
    Engine::Curve appearanceCurve;  // rise progress to path fraction
    float appearanceSpeed = 1;      // rise progress per second
    Engine::Curve moveBackCurve;
    float moveBackSpeed = 1;
    Engine::Curve moveForwardCurve;
    float moveForwardSpeed = 1;
    Engine::TemplateRef shootPrefab;
    float shootRate = 0;  // seconds between shots
    int shootMaxBullets = 3;
    glm::vec2 shootPrefabScale{0};  // lower and upper bound of a shot's uniform scale
    Engine::Curve moveOutCurve;     // sinking progress to path fraction, not limited to 0..1
    float moveOutSpeed = 1;
    Engine::TemplateRef landSplashPrefab;  // where it passes sea level
};

}  // namespace Kiro::Enemies

#pragma once
// The shark boss's tuning: its health, the fin pass, the dashes and the jump, and the bomb volley.

#include "engine/assets/Assets.h"
#include "engine/tween/Curve.h"
#include "world/level/LevelObjectData.h"

namespace Kiro::Enemies {

class SharkData : public Level::LevelObjectData {
public:
    void Describe(Engine::Fields& fields) override;

    int totalHealth = 100;
    float anticipationSpeed = 0.3f;           // fin-pass progress per second
    float anticipationWaveHeightOffset = -2;  // fin height relative to the wave top
    float attackAfter = 1;                    // seconds of arrow before a dash or the jump
    float attackSpeed = 2;                    // dash progress per second
    float attackJumpSpeed = 2;                // jump progress per second
    Engine::Curve attackJumpCurve;            // height above the jump's start over its progress
    Engine::TemplateRef bombPrefab;
    float bombShootRate = 0.3f;  // seconds between bombs
    int bombMaxBombs = 5;
    Engine::Curve bombUpDownCurve;  // bobbing during the volley over a phase 0..1
    float bombUpDownSpeed = 0;      // bobbing phase per second
};

}  // namespace Kiro::Enemies

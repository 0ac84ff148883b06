#pragma once
// The rider's tuning. Per-step factors (downForceIncreaseMult, upForceIncreaseMult,
// glidingGravityIncrease) act once per physics step, so the fixed step rate shapes the ride; speeds are
// units/s and accelerations units/s^2. A new asset's values are not playable: the real ones are in
// assets/data/rider/player.yaml.

#include <string>

#include "engine/assets/Assets.h"
#include "engine/tween/Curve.h"
#include "world/level/LevelObjectData.h"

namespace Kiro::Player {

class PlayerData : public Level::LevelObjectData {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::TemplateRef prefab;  // the player body, made by the level
    std::string playerName;
    std::string description;
    int health = 2;
    float comboCoolDownSpeed = 0.1f;
    // Riding the wave face.
    float downForce = -5;                // target vertical speed going down
    float topTurnSpeed = 1.6f;           // blend rate towards downForce, per second
    float downForceIncreaseMult = 0.1f;  // subtracted per physics step once blended
    float upForce = 5;                   // target vertical speed going up
    float bottomTurnSpeed = 2.5f;        // blend rate towards upForce, per second
    float upForceIncreaseMult = 1.03f;   // factor per physics step once blended
    // Air and glide.
    float glidingGravity = 0;             // starting glide speed
    float glidingGravityIncrease = 0.1f;  // factor on the glide speed per physics step
    float inAirGravity = 0;
    float birdieForce = 15;
    float hitWaterMultiplier = 0.5f;  // on the vertical speed when landing in the water
    // Head jumps.
    float headjumpGravityMultiplier = 0.6f;
    float headjumpHitWaterSpeedMultiplier = 0.5f;
    Engine::Curve headjumpTargetedCurve;  // height profile over 0..1 of the way to the goal
    // Under water.
    float divingThreshold = -0.6f;  // world height below which the rider dives
    float diveUpForce = 5;
    Engine::Curve diveTurnCurveTop;  // blend curve diving down, over 0..1
    float diveTurnCurveTopSpeed = 0;
    float diveDownForce = -5;
    Engine::Curve diveTurnCurveBottom;  // blend curve diving up, over 0..1
    float diveTurnCurveBottomSpeed = 0;
    // Rails and ground.
    float onRailJumpForce = 12;
    float onRailGravity = 2;  // its size is the body's gravity scale on a rail
    float onRailJumpGravity = -30;
    float runningThreshold = 1;  // world height above which a contact counts as ground or rail
    float onGroundGravity = 2;   // its size is the body's gravity scale when running
    float onGroundJumpForce = 12;
    // Wind and geysers.
    float insideWindUpForce = 1;           // added to the glide speed per physics step
    glm::vec2 insideWindMinMaxGravity{0};  // clamp (minimum, maximum) of the vertical speed
    float geysirMaxForce = 5;
    float geysirForceMulitplierWithThumb = 1.5f;
    // Pickup magnet.
    float magnetSpeed = 2;
    Engine::Curve magnetCurve;
    // Death.
    float diedInSkyUpForce = 5;
    float diedInSkyGravity = 2;
    // Boss fights.
    Engine::TemplateRef bulletPrefab;
    float bulletAttackRate = 0.3f;  // seconds between two shots
};

}  // namespace Kiro::Player

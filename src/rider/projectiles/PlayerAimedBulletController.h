#pragma once
// An enemy bullet that aims itself, when it appears, at a point just behind the rider and flies on past
// it along the same line. It hurts nothing by itself: its template's hazard does.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace Kiro::Game {
class IGame;
}
namespace Kiro::Level {
class ILevel;
}

namespace Kiro::Player {

class IPlayer;

class PlayerAimedBulletController : public Engine::Component {
public:
    // Where it aims: this far left of the rider, at the rider's height, but this far below the wave's top
    // for a rider above it and at this height for one under the sea; it is released this far along.
    static constexpr float AimBehindRider = 3;
    static constexpr float AimBelowWaveTop = 0.9f;
    static constexpr float AimUnderWater = 0.4f;
    static constexpr float ReleaseAtPathFraction = 1.5f;

    void Describe(Engine::Fields& fields) override;

    glm::vec3 SpawnPos() const { return spawnPos; }
    glm::vec3 TargetPos() const { return targetPos; }
    /// How far along its path it is: 1 at the aim point.
    float PathFraction() const { return lerpValue; }
    /// Where one that appears now aims, for a rider at `rider` under a wave whose top there is at
    /// `waveTop`.
    static glm::vec2 AimPoint(glm::vec2 rider, float waveTop);

    float bulletSpeed = 0.5f;  // path fractions per second at speed multiplier 1
    Engine::TemplateRef despawnEffect;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    void OnUpdate() override;

    glm::vec3 spawnPos{0}, targetPos{0};
    float lerpValue = 0;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<IPlayer> player;
    Engine::Ref<Level::ILevel> levelCtrl;
    bool bursting = false;
};

}  // namespace Kiro::Player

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
    void Describe(Engine::Fields& fields) override;

    glm::vec3 SpawnPos() const { return spawnPos; }
    glm::vec3 TargetPos() const { return targetPos; }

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

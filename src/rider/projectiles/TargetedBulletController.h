#pragma once
// An enemy bullet that flies in a straight line to the point its shooter gives it and ends there.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace Kiro::Game {
class IGame;
}

namespace Kiro::Player {

class IPlayer;

class TargetedBulletController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The bullet does not move before it has a target.
    void SetTarget(glm::vec3 target);

    float bulletSpeed = 0.5f;  // path fractions per second
    Engine::TemplateRef despawnEffect;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    void OnUpdate() override;

    glm::vec3 spawnPos{0}, targetPos{0};
    bool isTargetSet = false;
    float lerpValue = 0;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<IPlayer> player;
    bool bursting = false;
};

}  // namespace Kiro::Player

#pragma once
// A bomb of the shark's volley: it spins and bounces from where it was placed to where the rider was,
// splashing at each bounce, and bursts at the end of its path or when one of the rider's bullets
// hits it. It has no warning marker.

#include <string_view>

#include "creatures/enemies/EnemyController.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Curve.h"

namespace Kiro::Enemies {

class SharkBombController : public EnemyController {
public:
    static constexpr std::string_view MultiplierPower = "_MultiplierPower";

    void Describe(Engine::Fields& fields) override;
    void KillEnemy() override;

    float rotationSpeed = 0;  // degrees per second about the view axis
    float xSpeed = 0;         // horizontal progress per second
    float ySpeed = 0;         // bounce progress per second
    Engine::Curve xCurve;     // horizontal path fraction over the horizontal progress
    Engine::Curve yCurve;     // height above the start over one bounce
    Engine::TemplateRef despawnEffect;
    Engine::TemplateRef splashEffect;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Engine::Routine Burst();
    Engine::Routine Splash(glm::vec3 at);

    Engine::Ref<Kiro::Player::IPlayer> player;
    glm::vec3 spawnPos{0};
    glm::vec3 targetPos{0};
    float lerpValueX = 0;
    float lerpValueY = 0;
    bool bursting = false;
};

}  // namespace Kiro::Enemies

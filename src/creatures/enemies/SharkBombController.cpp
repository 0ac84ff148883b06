/*
 * Flies a bomb along a path made of two separate progress values, one across and one for the
 * bounce. OnEnable fixes the start and the rider's place at that moment, so the bomb does not
 * follow the rider afterwards. OnUpdate repeats the bounce with a splash each time until the
 * horizontal progress reaches 1, then calls KillEnemy. That starts Burst, which places the effect
 * and releases the bomb.
 */
#include "creatures/enemies/SharkBombController.h"

#include <algorithm>

#include "core/game/IGame.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "rider/player/IPlayer.h"
#include "rider/projectiles/ProjectileBurst.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(SharkBombController, "Kiro.Enemies.SharkBombController");

namespace {
constexpr float SplashBelow = 0.5f;  // units under the bomb
constexpr float SplashScale = 1.3f;
}  // namespace

void SharkBombController::Describe(Engine::Fields& fields) {
    EnemyController::Describe(fields);
    fields.Optional(FIELD(rotationSpeed));
    fields.Optional(FIELD(xSpeed));
    fields.Optional(FIELD(ySpeed));
    fields.Optional(FIELD(xCurve));
    fields.Optional(FIELD(yCurve));
    fields.Optional(FIELD(despawnEffect));
    fields.Optional(FIELD(splashEffect));
    fields.State(FIELD(lerpValueX));
    fields.State(FIELD(lerpValueY));
}

void SharkBombController::OnEnable() {
    EnemyController::OnEnable();
    player = GameCtrl() ? GameCtrl()->CurrentPlayer() : nullptr;
    spawnPos = object().Position();
    auto rb = player ? player->Rb() : nullptr;
    // Without a rider's body the target is the start itself, so the bomb bounces on the spot.
    const glm::vec2 rider = rb ? rb->Position() : glm::vec2(spawnPos);
    targetPos = {rider.x, rider.y, spawnPos.z};
    lerpValueX = 0;
    lerpValueY = 0;
    bursting = false;
    Initialize(1);
}

// In place of the enemy's step: no marker, its own path.
void SharkBombController::OnUpdate() {
    // The bomb holds still while its burst effect is being placed.
    if (bursting) return;
    const float dt = Engine::Time::Delta();
    object().SetRotation(object().Rotation() + rotationSpeed * dt);
    lerpValueX += dt * xSpeed;
    lerpValueY += dt * ySpeed;
    glm::vec3 at = object().Position();
    // The clamp keeps the bomb between start and target: from 10 to -2, a curve value of 0.5 gives
    // 4.
    at.x = spawnPos.x + (targetPos.x - spawnPos.x) * std::clamp(xCurve.Evaluate(lerpValueX), 0.0f, 1.0f);
    at.y = spawnPos.y + yCurve.Evaluate(lerpValueY);
    object().SetPosition(at);
    if (lerpValueY >= 1) {
        lerpValueY = 0;
        StartRoutine(Splash(at - glm::vec3(0, SplashBelow, 0)));
    }
    if (lerpValueX >= 1) KillEnemy();
}

Engine::Routine SharkBombController::Splash(glm::vec3 at) {
    if (!splashEffect.IsValid()) co_return;
    const Engine::Ref<Engine::Object> splash =
        co_await Engine::Assets::Get().Instantiate(splashEffect, {{}, at, 0, true});
    if (!splash) co_return;
    Player::KeepWithLevel(*splash);
    // Multiplies the template's own scale rather than replacing it.
    splash->SetLocalScale(splash->LocalScale() * SplashScale);
}

void SharkBombController::KillEnemy() {
    EnemyController::KillEnemy();
    // A hit and the end of the path may both come here; the flag lets only the first start a
    // burst.
    if (bursting) return;
    bursting = true;
    StartRoutine(Burst());
}

Engine::Routine SharkBombController::Burst() {
    if (despawnEffect.IsValid()) {
        const Engine::Ref<Engine::Object> burst =
            co_await Engine::Assets::Get().Instantiate(despawnEffect, {{}, object().Position(), 0, true});
        if (burst) Player::KeepWithLevel(*burst);
    }
    // The bomb may have gone while the effect was awaited.
    if (!object().IsBeingDestroyed()) Engine::Assets::Get().ReleaseInstance(object());
}

}  // namespace Kiro::Enemies

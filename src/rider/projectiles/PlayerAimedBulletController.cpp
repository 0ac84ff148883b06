/*
 * Aims once, when enabled, then flies a straight line fixed by spawnPos and targetPos while
 * lerpValue advances. OnEnable has to set all three before OnUpdate moves the bullet. It ends by
 * reaching its release fraction or by touching the rider's collider, which starts Burst.
 */
#include "rider/projectiles/PlayerAimedBulletController.h"

#include <limits>

#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "rider/player/IPlayer.h"
#include "rider/projectiles/ProjectileBurst.h"
#include "world/level/ILevel.h"
#include "world/wave/IWave.h"

namespace Kiro::Player {

REGISTER_COMPONENT(PlayerAimedBulletController, "Kiro.Player.PlayerAimedBulletController");

using Locator = ZUB::Common::ServiceLocator::ServiceLocator;

void PlayerAimedBulletController::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(bulletSpeed));
    fields.Optional(FIELD(despawnEffect));
    fields.State(FIELD(spawnPos));
    fields.State(FIELD(targetPos));
    fields.State(FIELD(lerpValue));
}

void PlayerAimedBulletController::OnCreate() { gameCtrl = Locator::Find<Game::IGame>(); }

void PlayerAimedBulletController::OnEnable() {
    KeepWithLevel(object());
    bursting = false;
    levelCtrl = Locator::Find<Level::ILevel>();
    player = gameCtrl ? gameCtrl->CurrentPlayer() : nullptr;
    spawnPos = object().Position();
    // With no rider or body to aim at, both points stay equal and the bullet hangs at its spawn
    // point until its release.
    targetPos = spawnPos;
    lerpValue = 0;
    auto rb = player ? player->Rb() : nullptr;
    if (!rb) return;
    const glm::vec2 rider = rb->Position();
    auto wave = levelCtrl ? levelCtrl->WaveCtrl() : nullptr;
    const glm::vec2 aim =
        AimPoint(rider, wave ? wave->GetWaveHeightAtPos(rider.x) : std::numeric_limits<float>::infinity());
    targetPos = {aim, spawnPos.z};
}

// With the wave top at 4, a rider at (10, 5) gives (7, 3.1). The second test sees the first one's
// result: top 0.5 and rider height 2 give -0.4, which becomes 0.4. An infinite top, passed when
// there is no wave, turns the first test off.
glm::vec2 PlayerAimedBulletController::AimPoint(glm::vec2 rider, float waveTop) {
    float y = rider.y;
    if (y > waveTop) y = waveTop - AimBelowWaveTop;
    if (y < 0) y = AimUnderWater;
    return {rider.x - AimBehindRider, y};
}

void PlayerAimedBulletController::OnUpdate() {
    const float speedMultiplier = levelCtrl ? levelCtrl->CurrentSpeedMultiplier() : 1;
    lerpValue += Engine::Time::Delta() * bulletSpeed * speedMultiplier;
    // Not clamped: it flies on past the aim point along the same line.
    object().SetPosition(spawnPos + (targetPos - spawnPos) * lerpValue);
    // At speed 0.5 and multiplier 1 this comes after 3 seconds, whatever the distance.
    if (lerpValue >= ReleaseAtPathFraction) Engine::Assets::Get().ReleaseInstance(object());
}

void PlayerAimedBulletController::OnTriggerEnter(Engine::Collider2D& other) {
    if (bursting || !player || player->Coll().Get() != &other) return;
    bursting = true;
    StartRoutine(Burst(Engine::Ref<Engine::Object>(&object()), despawnEffect, object().Position()));
}

}  // namespace Kiro::Player

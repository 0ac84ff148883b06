#include "rider/projectiles/PlayerAimedBulletController.h"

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

namespace {
constexpr float AimBehindRider = 3;      // world units left of the rider
constexpr float AimBelowWaveTop = 0.9f;  // world units, when the rider is above the wave
constexpr float AimUnderWater = 0.4f;    // world height when the rider is below sea level
constexpr float ReleaseAtPathFraction = 1.5f;
}  // namespace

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
    targetPos = spawnPos;
    lerpValue = 0;
    auto rb = player ? player->Rb() : nullptr;
    if (!rb) return;
    const glm::vec2 rider = rb->Position();
    float y = rider.y;
    auto wave = levelCtrl ? levelCtrl->WaveCtrl() : nullptr;
    if (wave) {
        const float waveHeight = wave->GetWaveHeightAtPos(rider.x);
        if (y > waveHeight) y = waveHeight - AimBelowWaveTop;
    }
    if (y < 0) y = AimUnderWater;
    targetPos = {rider.x - AimBehindRider, y, spawnPos.z};
}

void PlayerAimedBulletController::OnUpdate() {
    const float speedMultiplier = levelCtrl ? levelCtrl->CurrentSpeedMultiplier() : 1;
    lerpValue += Engine::Time::Delta() * bulletSpeed * speedMultiplier;
    // Not clamped: it flies on past the aim point along the same line.
    object().SetPosition(spawnPos + (targetPos - spawnPos) * lerpValue);
    if (lerpValue >= ReleaseAtPathFraction) Engine::Assets::Get().ReleaseInstance(object());
}

void PlayerAimedBulletController::OnTriggerEnter(Engine::Collider2D& other) {
    if (bursting || !player || player->Coll().Get() != &other) return;
    bursting = true;
    StartRoutine(Burst(Engine::Ref<Engine::Object>(&object()), despawnEffect, object().Position()));
}

}  // namespace Kiro::Player

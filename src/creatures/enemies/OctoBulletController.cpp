/*
 * Flies one bullet along a curved path to a marked point, then removes both bullet and marker.
 * Enabling records the start position and looks up the player and the wave; SetTarget has to be
 * called after that, or the bullet stays where it is. The marker's load sets isFlying, which lets
 * the per-frame update advance lerpValue until it reaches 1 and the bursting routine takes over.
 */
#include "creatures/enemies/OctoBulletController.h"

#include <algorithm>

#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "rider/player/IPlayer.h"
#include "rider/projectiles/ProjectileBurst.h"
#include "world/wave/IWave.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(OctoBulletController, "Kiro.Enemies.OctoBulletController");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
constexpr int LandingHeights = 5;  // 0, 1/4, 1/2, 3/4 and the whole wave height
}

void OctoBulletController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(aimPrefab));
    fields.Optional(FIELD(aimTargetScale));
    fields.Optional(FIELD(yCurve));
    fields.Optional(FIELD(xCurve));
    fields.Optional(FIELD(speed));
    fields.Optional(FIELD(despawnEffect));
    fields.State(FIELD(lerpValue));
    fields.State(FIELD(targetPos));
    fields.State(FIELD(isFlying));
}

void OctoBulletController::OnEnable() {
    Player::KeepWithLevel(object());
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    waveCtrl = ServiceLocator::Find<Wave::IWave>();
    player = gameCtrl ? gameCtrl->CurrentPlayer() : nullptr;
    spawnPos = object().Position();
    lerpValue = 0;
    isFlying = false;
    bursting = false;
}

// However the bullet goes, its marker goes with it.
void OctoBulletController::OnDisable() {
    if (spawnedAimPrefab && !spawnedAimPrefab->IsBeingDestroyed())
        Engine::Assets::Get().ReleaseInstance(*spawnedAimPrefab);
}

void OctoBulletController::SetTarget() {
    const int k = Engine::Random::Range(0, LandingHeights);
    auto rb = player ? player->Rb() : nullptr;
    // Without a rider body the target lies on the bullet's own spawn x, so the flight has no
    // horizontal part.
    const float x = rb ? rb->Position().x : spawnPos.x;
    const float h = waveCtrl ? waveCtrl->WaveHeight() : 0;
    // With a wave height of 4 and k = 3 the landing height is 0.25 * 4 * 3 = 3. Without a wave
    // service h is 0 and the target is at y 0.
    targetPos = {x, 0.25f * h * static_cast<float>(k), object().Position().z};
    StartRoutine(PlaceAim());
}

Engine::Routine OctoBulletController::PlaceAim() {
    const Engine::Ref<Engine::Object> aim =
        co_await Engine::Assets::Get().Instantiate(aimPrefab, {{}, targetPos, 0, true});
    spawnedAimPrefab = aim;
    if (aim) Player::KeepWithLevel(*aim);
    // Set even when no marker came back, so that a failed load does not leave the bullet hanging.
    isFlying = true;
}

void OctoBulletController::OnUpdate() {
    if (!isFlying || bursting) return;
    lerpValue += Engine::Time::Delta() * speed;
    // The marker's growth and the straight part of the height use the clamped value; the curves
    // get the raw progress, which can pass 1 on the last frame.
    const float q = std::clamp(lerpValue, 0.0f, 1.0f);
    if (spawnedAimPrefab) spawnedAimPrefab->SetLocalScale(glm::vec3(1) + (aimTargetScale - glm::vec3(1)) * q);
    glm::vec3 at = object().Position();
    at.x = spawnPos.x + (targetPos.x - spawnPos.x) * xCurve.Evaluate(lerpValue);
    // The curve's value is added to the straight line: from y 0 to y 2, halfway gives 1 plus
    // yCurve at 0.5.
    at.y = yCurve.Evaluate(lerpValue) + spawnPos.y + (targetPos.y - spawnPos.y) * q;
    object().SetPosition(at);
    if (lerpValue < 1) return;
    // Set before the routine starts, because later updates would otherwise start further bursts
    // while the effect loads.
    bursting = true;
    StartRoutine(Burst());
}

Engine::Routine OctoBulletController::Burst() {
    if (despawnEffect.IsValid())
        co_await Engine::Assets::Get().Instantiate(despawnEffect, {{}, object().Position(), 0, true});
    // Tested after the wait above, since the marker may have gone in the meantime. The bullet is
    // released last because this routine still reads its members.
    if (spawnedAimPrefab && !spawnedAimPrefab->IsBeingDestroyed())
        Engine::Assets::Get().ReleaseInstance(*spawnedAimPrefab);
    if (!object().IsBeingDestroyed()) Engine::Assets::Get().ReleaseInstance(object());
}

}  // namespace Kiro::Enemies

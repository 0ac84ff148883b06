/*
 * Waits in place until SetTarget is called, then moves from spawnPos to targetPos as lerpValue
 * goes from 0 to 1, and is released there. Touching the rider's collider on the way starts Burst,
 * which releases it too.
 */
#include "rider/projectiles/TargetedBulletController.h"

#include <algorithm>

#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "rider/player/IPlayer.h"
#include "rider/projectiles/ProjectileBurst.h"

namespace Kiro::Player {

REGISTER_COMPONENT(TargetedBulletController, "Kiro.Player.TargetedBulletController");

using Locator = ZUB::Common::ServiceLocator::ServiceLocator;

void TargetedBulletController::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(bulletSpeed));
    fields.Optional(FIELD(despawnEffect));
    fields.State(FIELD(spawnPos));
    fields.State(FIELD(targetPos));
    fields.State(FIELD(isTargetSet));
    fields.State(FIELD(lerpValue));
}

void TargetedBulletController::OnCreate() { gameCtrl = Locator::Find<Game::IGame>(); }

void TargetedBulletController::OnEnable() {
    KeepWithLevel(object());
    bursting = false;
    player = gameCtrl ? gameCtrl->CurrentPlayer() : nullptr;
    spawnPos = object().Position();
    lerpValue = 0;
}

void TargetedBulletController::SetTarget(glm::vec3 target) {
    targetPos = target;
    isTargetSet = true;
}

void TargetedBulletController::OnUpdate() {
    if (!isTargetSet) return;
    // A fraction of the path, not a distance: at 0.5 the flight takes 2 seconds to a near or a far
    // target, so a farther one means a faster bullet.
    lerpValue += Engine::Time::Delta() * bulletSpeed;
    // Clamped, so a long frame cannot overshoot: lerpValue 1.02 still puts the bullet on the
    // target before its release.
    object().SetPosition(spawnPos + (targetPos - spawnPos) * std::clamp(lerpValue, 0.0f, 1.0f));
    if (lerpValue >= 1) Engine::Assets::Get().ReleaseInstance(object());
}

void TargetedBulletController::OnTriggerEnter(Engine::Collider2D& other) {
    if (bursting || !player || player->Coll().Get() != &other) return;
    bursting = true;
    StartRoutine(Burst(Engine::Ref<Engine::Object>(&object()), despawnEffect, object().Position()));
}

}  // namespace Kiro::Player

/*
 * Moves the bullet along x each frame and releases it once it is well past the right of the view.
 * A touch on an enemy deals damage at once, and the first one also starts the shared Burst
 * routine, which releases the bullet when its effect has appeared.
 */
#include "rider/projectiles/BulletController.h"

#include "creatures/enemies/EnemyController.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "rider/projectiles/BulletData.h"
#include "rider/projectiles/ProjectileBurst.h"

namespace Kiro::Player {

REGISTER_COMPONENT(BulletController, "Kiro.Player.BulletController");

namespace {
// In viewport widths: 1 is the right edge, so the bullet goes half a screen beyond it.
constexpr float ReleaseBeyondViewportX = 1.5f;
}

void BulletController::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(despawnEffect));
    fields.Required(FIELD(data));
    fields.Optional(FIELD(mainCam));
}

void BulletController::OnEnable() {
    KeepWithLevel(object());
    // Cleared here so that an instance enabled again can burst again.
    bursting = false;
}

glm::vec3 BulletController::GetCamScreenPos() const {
    return mainCam ? mainCam->WorldToViewportPoint(object().Position()) : glm::vec3(0);
}

void BulletController::OnUpdate() {
    if (!mainCam) mainCam = Engine::Camera::Main();
    // Without data the bullet stands still, and its hits deal 0.
    const float speed = data ? data->speed : 0;
    object().Translate({Engine::Time::Delta() * speed, 0, 0}, true);
    if (mainCam && GetCamScreenPos().x > ReleaseBeyondViewportX)
        Engine::Assets::Get().ReleaseInstance(object());
}

void BulletController::OnTriggerEnter(Engine::Collider2D& other) {
    if (!other.object().CompareTag("Enemy")) return;
    // A boss may have its hit colliders on parts of its body.
    auto* enemy = other.object().GetComponentInParent<Enemies::EnemyController>();
    if (!enemy) return;
    enemy->Hit(data ? data->hitValue : 0);
    // It keeps flying, and may hit another, until its burst has appeared.
    if (bursting) return;
    bursting = true;
    StartRoutine(Burst(Engine::Ref<Engine::Object>(&object()), despawnEffect, object().Position()));
}

}  // namespace Kiro::Player

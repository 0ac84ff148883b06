#include "creatures/enemies/BossController.h"

#include "core/events/IEvent.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(BossController, "Kiro.Enemies.BossController");

void BossController::Describe(Engine::Fields& fields) {
    EnemyController::Describe(fields);
    fields.State("IsBossKilled", isBossKilled);
}

void BossController::OnEnable() {
    EnemyController::OnEnable();
    isBossKilled = false;
}

void BossController::KillEnemy() {
    EnemyController::KillEnemy();
    isBossKilled = true;
    if (auto events = EventCtrl()) events->InvokePlayerKilledBoss();
}

void BossController::DespawnBoss() {
    isBossKilled = true;
    if (!object().IsBeingDestroyed()) Engine::Assets::Get().ReleaseInstance(object());
}

}  // namespace Kiro::Enemies

#include "creatures/enemies/BossController.h"

#include "core/events/IEvent.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "world/level/ILevel.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(BossController, "Kiro.Enemies.BossController");

void BossController::Describe(Engine::Fields& fields) {
    EnemyController::Describe(fields);
    fields.State("IsBossKilled", isBossKilled);
}

void BossController::OnEnable() {
    EnemyController::OnEnable();
    isBossKilled = false;
    if (auto level = LevelCtrl()) level->SetBoss(Engine::Ref<BossController>(this));
}

// However the boss goes (beaten, despawned, cleared with the level), it stops being the current one.
void BossController::OnDisable() {
    EnemyController::OnDisable();
    auto level = LevelCtrl();
    if (level && level->CurrentBoss().Get() == this) level->RemoveBoss();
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

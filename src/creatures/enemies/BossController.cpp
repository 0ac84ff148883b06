/*
 * Ties a boss's life to the level and the event hub. Enabling makes it the current boss and clears
 * the beaten flag, disabling withdraws it, and KillEnemy raises the flag and announces the
 * victory. DespawnBoss raises the same flag without sending the event.
 */
#include "creatures/enemies/BossController.h"

#include <string_view>
#include <vector>

#include "core/events/IEvent.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/render/Draw.h"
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
    // If another boss has registered in the meantime, it must stay the current one, so only this
    // boss's own entry is removed.
    if (level && level->CurrentBoss().Get() == this) level->RemoveBoss();
}

void BossController::KillEnemy() {
    EnemyController::KillEnemy();
    isBossKilled = true;
    if (auto events = EventCtrl()) events->InvokePlayerKilledBoss();
}

void BossController::DespawnBoss() {
    isBossKilled = true;
    // An object already on its way out is not released a second time.
    if (!object().IsBeingDestroyed()) Engine::Assets::Get().ReleaseInstance(object());
}

namespace {
constexpr std::string_view MultiplierPower = "_MultiplierPower";
constexpr float FlashSeconds = 0.1f;
}  // namespace

void BossController::FlashWhole() {
    if (object().ActiveInHierarchy() && !object().IsBeingDestroyed())
        StartRoutine(HoldFlashFor(FlashSeconds));
}

Engine::Routine BossController::HoldFlashFor(float seconds) {
    // Held as references because a renderer may be destroyed during the wait; the loop after it
    // skips those that are gone.
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    for (auto* renderer : object().GetComponentsInChildren<Engine::Renderer>()) {
        renderer->properties.SetFloat(MultiplierPower, 1);
        renderers.emplace_back(renderer);
    }
    co_await Engine::Wait{seconds};
    for (auto& renderer : renderers)
        if (renderer) renderer->properties.SetFloat(MultiplierPower, 0);
}

}  // namespace Kiro::Enemies

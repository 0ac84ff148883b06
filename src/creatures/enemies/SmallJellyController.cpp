/*
 * Drifts a jelly by passing its data's speed factor to MoveEnemy; OnStart caches the typed data,
 * without which UpdatePosition does nothing.
 */
#include "creatures/enemies/SmallJellyController.h"

#include "creatures/enemies/SmallJellyData.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(SmallJellyController, "Kiro.Enemies.SmallJellyController");

void SmallJellyController::OnStart() {
    EnemyController::OnStart();
    jellyData = Data.As<SmallJellyData>();
}

void SmallJellyController::UpdatePosition() {
    if (jellyData) MoveEnemy(jellyData->speedMultiplier);
}

}  // namespace Kiro::Enemies

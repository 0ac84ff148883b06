/*
 * Reads its own data once at start, then lets the base's frame step move it left by that data's
 * factor; without data it stays put.
 */
#include "creatures/enemies/FlyingCrabController.h"

#include "creatures/enemies/FlyingCrabData.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(FlyingCrabController, "Kiro.Enemies.FlyingCrabController");

void FlyingCrabController::OnStart() {
    EnemyController::OnStart();
    flyingCrabData = Data.As<FlyingCrabData>();
}

void FlyingCrabController::UpdatePosition() {
    if (flyingCrabData) MoveEnemy(flyingCrabData->speedMultiplier);
}

}  // namespace Kiro::Enemies

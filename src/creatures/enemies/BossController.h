#pragma once
// The base of the bosses: an enemy that makes itself the level's current boss while it is enabled, and
// whose death also tells the hub that the rider has beaten a boss.

#include "creatures/enemies/EnemyController.h"
#include "engine/scene/Routine.h"

namespace Kiro::Enemies {

class BossController : public EnemyController {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsBossKilled() const { return isBossKilled; }
    void KillEnemy() override;
    /// Marks the boss beaten and releases its instance.
    void DespawnBoss();

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Every renderer of the boss shows its hit flash for a moment (a boss of several figures flashes
    /// whole).
    void FlashWhole();

private:
    Engine::Routine HoldFlashFor(float seconds);

    bool isBossKilled = false;
};

}  // namespace Kiro::Enemies

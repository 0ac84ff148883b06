#pragma once
// The base of every sea creature that can hurt the rider: a level object that scrolls in, asks for its
// warning marker once it is a tenth of a screen beyond the right edge, and takes hits from the rider's
// bullets. Contact damage lives on the creature's colliders (PlayerHit), not here.

#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "world/level/LevelObject.h"

namespace Kiro::Player {
class IPlayer;
}

namespace Kiro::Enemies {

class EnemyData;
class WarningSignController;

/// Creature sounds start and stop only while the rider is inside the wave: above sea level and below
/// the wave's top at its x.
bool IsPlayerInsideWave(const Engine::Ref<Kiro::Player::IPlayer>& player);

/// The object's own left and up in the world, of length 1, from its rotation alone (mirroring an
/// object does not turn it round).
glm::vec3 LeftAxis(const Engine::Object& object);
glm::vec3 UpAxis(const Engine::Object& object);

class EnemyController : public Level::LevelObject {
public:
    /// Viewport x under which the marker is requested: a tenth of a screen beyond the right edge.
    static constexpr float WarningSignScreenX = 1.1f;

    void Describe(Engine::Fields& fields) override;

    /// Raised after every hit.
    Engine::Event<> EnemyHit;
    /// Raised by KillEnemy.
    Engine::Event<> EnemyKilled;

    float CurrentHealth() const { return currentHealth; }
    float TotalHealth() const { return totalHealth; }
    Engine::Ref<WarningSignController> WarningSignCtrl() const { return warningSignCtrl; }

    /// Damage from the rider's bullet.
    virtual void Hit(float hitValue);
    virtual void SetHealth(float value);
    virtual void KillEnemy();
    /// Per-frame movement, called at the end of every frame's step; nothing in the base.
    virtual void UpdatePosition() {}
    /// Moves left by the level speed times the factor; nothing without a level.
    virtual void MoveEnemy(float speedMultiplier);

    void SpawnWarningSign();
    /// The enemy's place in the main camera's view: 0 at the left or bottom edge, 1 at the right or top.
    glm::vec2 GetCamScreenPos() const;
    void Initialize(float totalHealth);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void SetTotalHealth(float value) { totalHealth = value; }

    float currentHealth = 0;
    float totalHealth = 0;
    Engine::Ref<WarningSignController> warningSignCtrl;
    Engine::Ref<EnemyData> enemyData;
    bool hasWarningSign = false;

private:
    Engine::Routine LoadWarningSign();
};

}  // namespace Kiro::Enemies

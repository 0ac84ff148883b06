/*
 * Gives every enemy its health, its hit and kill events, its scrolling and its warning marker.
 * Each frame the base first checks whether the enemy has come near enough to the screen to ask for
 * its marker, then calls UpdatePosition, where a derived kind moves itself, often through
 * MoveEnemy. A hit runs through SetHealth, which calls KillEnemy at zero or below; that only
 * raises an event, so removing the enemy is left to others. The marker loads in a routine and is
 * attached when it arrives.
 */
#include "creatures/enemies/EnemyController.h"

#include <cmath>

#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/helpers/FloatVariable.h"
#include "creatures/enemies/EnemyData.h"
#include "creatures/enemies/WarningSignController.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "rider/player/IPlayer.h"
#include "world/level/ILevel.h"
#include "world/wave/IWave.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(EnemyController, "Kiro.Enemies.EnemyController");

bool IsPlayerInsideWave(const Engine::Ref<Player::IPlayer>& player) {
    if (!player) return false;
    const glm::vec2 pos = player->PlayerPos();
    auto wave = player->WaveCtrl();
    // Both limits are strict: a rider exactly at sea level or at the wave's top is outside, as is
    // one without a wave.
    return pos.y > 0 && wave && pos.y < wave->GetWaveHeightAtPos(pos.x);
}

// At a rotation of 90 degrees left becomes (0, -1) and up becomes (-1, 0).
glm::vec3 LeftAxis(const Engine::Object& object) {
    const float angle = glm::radians(object.Rotation());
    return {-std::cos(angle), -std::sin(angle), 0};
}

glm::vec3 UpAxis(const Engine::Object& object) {
    const float angle = glm::radians(object.Rotation());
    return {-std::sin(angle), std::cos(angle), 0};
}

void EnemyController::Describe(Engine::Fields& fields) {
    LevelObject::Describe(fields);
    fields.State("CurrentHealth", currentHealth);
    fields.State("TotalHealth", totalHealth);
    fields.State("hasWarningSign", hasWarningSign);
}

void EnemyController::OnStart() {
    LevelObject::OnStart();
    enemyData = Data.As<EnemyData>();
    hasWarningSign = false;
}

void EnemyController::OnUpdate() {
    if (!hasWarningSign && GetCamScreenPos().x < WarningSignScreenX) {
        SpawnWarningSign();
        // Set when the marker is asked for, not when it has loaded, so a load lasting several
        // frames is not started again.
        hasWarningSign = true;
    }
    UpdatePosition();
}

void EnemyController::Hit(float hitValue) {
    // Health changes first, so EnemyHit listeners read the new value, and a killing hit raises
    // EnemyKilled before EnemyHit. Health is not held at zero: 3 less a hit of 5 leaves -2.
    SetHealth(currentHealth - hitValue);
    if (EnemyHit.Count() > 0) EnemyHit.Invoke();
}

void EnemyController::SetHealth(float value) {
    currentHealth = value;
    if (value <= 0) KillEnemy();
}

void EnemyController::KillEnemy() {
    if (EnemyKilled.Count() > 0) EnemyKilled.Invoke();
}

void EnemyController::MoveEnemy(float speedMultiplier) {
    auto level = LevelCtrl();
    if (!level) return;
    auto speed = level->CurrentLevelSpeed();
    const float levelSpeed = speed ? speed->value : 0;
    glm::vec3 at = object().Position();
    // With a level speed of 10, a factor of 0.5 and a frame of 0.02 s, the enemy moves 0.1 units
    // left.
    at.x -= Engine::Time::Delta() * speedMultiplier * levelSpeed;
    object().SetPosition(at);
}

glm::vec2 EnemyController::GetCamScreenPos() const {
    auto cam = MainCam();
    // Without a camera the result is the lower left corner, which lies under WarningSignScreenX,
    // so OnUpdate then asks for the marker at once.
    if (!cam) return glm::vec2(0);
    return glm::vec2(cam->WorldToViewportPoint(object().Position()));
}

void EnemyController::Initialize(float totalHealth) {
    // Written directly and not through SetHealth, so a starting health of zero kills nothing.
    currentHealth = totalHealth;
    this->totalHealth = totalHealth;
}

void EnemyController::SpawnWarningSign() { StartRoutine(LoadWarningSign()); }

Engine::Routine EnemyController::LoadWarningSign() {
    auto game = GameCtrl();
    auto data = game ? game->Data() : nullptr;
    if (!data || data->enemyWarningMeterPrefab.Path().empty()) co_return;
    Engine::Placement placement;
    placement.parent = Engine::Ref<Engine::Object>(&object());
    placement.worldSpace = false;
    const Engine::Ref<Engine::Object> marker =
        co_await Engine::Assets::Get().Instantiate(data->enemyWarningMeterPrefab, placement);
    if (!marker) co_return;
    warningSignCtrl = Engine::Ref<WarningSignController>(marker->GetComponent<WarningSignController>());
    float halfHeight = 0;
    if (auto collider = Coll()) {
        // A nudge back and forth brings the bounds up to date with the enemy's latest move.
        collider->SetOffset(collider->Offset() + glm::vec2(0, 0.1f));
        collider->SetOffset(collider->Offset() - glm::vec2(0, 0.1f));
        const auto bounds = collider->Bounds();
        halfHeight = std::abs(bounds.min.y - bounds.max.y) * 0.5f;
    }
    marker->SetLocalScale(glm::vec3(1));
    // Half the collider's height above the enemy's origin: a collider 3 units tall puts the marker
    // at a local y of 1.5, and without a collider it sits at the origin.
    marker->SetLocalPosition({0, halfHeight, 0});
}

}  // namespace Kiro::Enemies

/*
 * Scrolls an obstacle left with the level and takes health from a rider who touches it. Both the
 * speed factor and the damage come from the ObstacleData resolved in OnStart, with 1 standing in
 * for either when there is none.
 */
#include "world/mechanics/ObstacleController.h"

#include "core/helpers/LevelSpeed.h"
#include "engine/assets/Fields.h"
#include "engine/time/Time.h"
#include "rider/player/IPlayer.h"
#include "rider/player/PlayerCollider.h"
#include "world/level/ILevel.h"
#include "world/mechanics/ObstacleData.h"

namespace Kiro::Obstacles {

REGISTER_COMPONENT(ObstacleController, "Kiro.Obstacles.ObstacleController");

void ObstacleController::Describe(Engine::Fields& fields) {
    LevelObject::Describe(fields);
    fields.Optional(FIELD(hitType));
}

void ObstacleController::OnCreate() {
    LevelObject::OnCreate();
    playerColl = Engine::Ref<Player::PlayerCollider>(GetComponent<Player::PlayerCollider>());
}

void ObstacleController::OnStart() { obstacleData = Data.As<ObstacleData>(); }

void ObstacleController::OnEnable() {
    LevelObject::OnEnable();
    if (playerColl) playerColl->PlayerEntered.Subscribe(this, &ObstacleController::OnPlayerEntered);
}

void ObstacleController::OnDisable() {
    if (playerColl) playerColl->PlayerEntered.Unsubscribe(this, &ObstacleController::OnPlayerEntered);
}

// Scaled by frame time, so the drift does not depend on the frame rate: at level speed 10,
// multiplier 1.5 and a frame of 0.02 s, x drops by 0.3. Without a level the obstacle stays put.
void ObstacleController::OnUpdate() {
    if (!LevelCtrl()) return;
    float multiplier = obstacleData ? obstacleData->speedMultiplier : 1;
    glm::vec3 p = object().Position();
    p.x -= Engine::Time::Delta() * multiplier * Utils::CurrentSpeed(LevelCtrl());
    object().SetPosition(p);
}

// The hit type goes along with the amount; it is set per obstacle, while hitValue comes from the
// data.
void ObstacleController::OnPlayerEntered(Engine::Ref<Player::IPlayer> player) {
    if (player) player->RemoveHealth(obstacleData ? obstacleData->hitValue : 1, hitType);
}

}  // namespace Kiro::Obstacles

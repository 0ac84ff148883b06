#pragma once
// Something in the course that hurts the rider on touch, drifting left at its own share of the speed.

#include "rider/player/PlayerHitType.h"
#include "world/level/LevelObject.h"

namespace Kiro::Player {
class IPlayer;
class PlayerCollider;
}  // namespace Kiro::Player

namespace Kiro::Obstacles {

class ObstacleData;

class ObstacleController : public Level::LevelObject {
public:
    void Describe(Engine::Fields& fields) override;

    Player::PlayerHitType hitType = Player::PlayerHitType::FallOnWave;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player);

    Engine::Ref<Player::PlayerCollider> playerColl;
    Engine::Ref<ObstacleData> obstacleData;
};

}  // namespace Kiro::Obstacles

#pragma once
// The marker of a stored high-score distance on the course; the rider passing it removes it.

#include "world/level/LevelObject.h"

namespace Kiro::Player {
class PlayerCollider;
class IPlayer;
}  // namespace Kiro::Player

namespace Kiro::Level {

class LevelHighScoreController : public LevelObject {
public:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Player::PlayerCollider> playerColl;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Level

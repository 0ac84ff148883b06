#pragma once
// A locked gate before a boss that bursts open when the rider touches it.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Player {
class IPlayer;
class PlayerCollider;
}  // namespace Kiro::Player

namespace Kiro::Mechanics {

class LockedBossEntranceController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The burst, placed where the gate stood.
    Engine::TemplateRef despawnEffect;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player);

    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Player::PlayerCollider> playerColl;
};

}  // namespace Kiro::Mechanics

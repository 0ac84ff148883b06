#pragma once
// The base of the invisible zones that change the run as the rider passes: it hears the contact relay on
// its own object and keeps the services the zones call.

#include "engine/scene/Component.h"

namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::Player {
class IPlayer;
class PlayerCollider;
}  // namespace Kiro::Player
namespace Kiro::UI {
class IOverlayUI;
}

namespace Kiro::Level {

class ILevel;

class TriggerPlayerBase : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPlayerEntered(Engine::Ref<Player::IPlayer> /*player*/) {}
    virtual void OnPlayerExited(Engine::Ref<Player::IPlayer> /*player*/) {}

    Engine::Ref<Game::IGame> GameCtrl;
    Engine::Ref<UI::IOverlayUI> OverlayUI;
    Engine::Ref<Events::IEvent> EventCtrl;
    Engine::Ref<ILevel> LevelCtrl;
    Engine::Ref<Game::ILevelCollector> LevelCollector;
    Engine::Ref<Analytics::IFirebaseAnalytics> AnalyticsCtrl;
    Engine::Ref<Player::PlayerCollider> playerColl;
    bool isThumbDown = false;
};

}  // namespace Kiro::Level

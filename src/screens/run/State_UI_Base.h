#pragma once
// The base of the run's screen states: the hub above it, its machine, the services the states use, and
// the handlers every riding-time state shares (the rider's death, the rider's boosters' toasts).

#include "core/fsm/FSM_GameState.h"
#include "engine/scene/Ref.h"

namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Audio {
class IMusic;
class ISfx;
}  // namespace Kiro::Audio
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IDebug;
class IGame;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::Level {
class ILevel;
}
namespace Kiro::Meta {
class ICurrencyManager;
class IMiniShop;
}  // namespace Kiro::Meta
namespace Kiro::Meta {
enum class BoosterType : int;
}
namespace Kiro::Player {
class IPlayer;
class PlayerBoosterController;
}  // namespace Kiro::Player
namespace Kiro::Word {
class IWordsCollector;
}

namespace Kiro::UI {

class IOverlayUI;
class MainUIController;

class State_UI_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    virtual void RegisterEvents();
    virtual void UnregisterEvents();

    Engine::Ref<MainUIController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<Events::IEvent> EventCtrl;
    Engine::Ref<IOverlayUI> OverlayUICtrl;
    Engine::Ref<Game::ILevelCollector> LevelCollector;
    Engine::Ref<Game::IGame> GameCtrl;
    Engine::Ref<Level::ILevel> LevelCtrl;
    Engine::Ref<Meta::ICurrencyManager> CurrencyCtrl;
    Engine::Ref<Game::IDebug> DebugCtrl;
    Engine::Ref<Meta::IMiniShop> MiniShopCtrl;
    Engine::Ref<Audio::ISfx> SfxCtrl;
    Engine::Ref<Audio::IMusic> MusicCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> AnalyticsCtrl;
    Engine::Ref<Word::IWordsCollector> WordsCollector;

protected:
    void OnCreate() override;
    /// The rider's death opens the revive offer.
    virtual void OnPlayerDied(Engine::Ref<Player::IPlayer> player);
    /// Timed boosters get a toast; the shield none.
    void OnBoosterCreated(Meta::BoosterType type);
    void OnBoosterRemoved(Meta::BoosterType type);

private:
    /// The booster control of the rider there was on entry, whose news this state follows.
    Engine::Ref<Player::PlayerBoosterController> followedBoosters;
};

}  // namespace Kiro::UI

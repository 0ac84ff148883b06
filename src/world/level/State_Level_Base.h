#pragma once
// The base of the level's states: the level controller above it, its machine and the services the
// states use, fetched when the state is created. Every state goes to the fast forward when the
// fast-forward booster starts.

#include "core/fsm/FSM_GameState.h"
#include "engine/scene/Ref.h"

namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class GameController;
class ILevelCollector;
class IDebug;
}  // namespace Kiro::Game
namespace Kiro::UI {
class IMainUI;
class IOverlayUI;
}  // namespace Kiro::UI
namespace Kiro::CameraControl {
class IMainCamera;
}
namespace Kiro::Wave {
class IWave;
}
namespace Kiro::Boat {
class IBoat;
}
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}

namespace Kiro::Level {

class LevelController;

class State_Level_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override { RegisterEvents(); }
    void OnDeactivate() override { UnregisterEvents(); }
    virtual void RegisterEvents();
    virtual void UnregisterEvents();

    Engine::Ref<LevelController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<Kiro::Game::GameController> GameCtrl;
    Engine::Ref<Kiro::Events::IEvent> EventCtrl;
    Engine::Ref<Kiro::Game::ILevelCollector> LevelCollector;
    Engine::Ref<Kiro::UI::IMainUI> UiCtrl;
    Engine::Ref<Kiro::CameraControl::IMainCamera> CamCtrl;
    Engine::Ref<Kiro::Wave::IWave> WaveCtrl;
    Engine::Ref<Kiro::Boat::IBoat> BoatCtrl;
    Engine::Ref<Kiro::UI::IOverlayUI> OverlayUICtrl;
    Engine::Ref<Kiro::Game::IDebug> DebugCtrl;
    Engine::Ref<Kiro::Audio::ISfx> SfxCtrl;
    Engine::Ref<Kiro::Analytics::IFirebaseAnalytics> AnalyticsCtrl;

protected:
    void OnCreate() override;

private:
    void OnFastForwardEntered();
};

}  // namespace Kiro::Level

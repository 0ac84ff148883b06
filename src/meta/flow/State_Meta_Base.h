#pragma once
// The base of the meta flow's states: the meta root above it, its data and machine, and the services the
// states use, fetched when the state is created (the hub each time it is entered).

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
class IGame;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::UI {
class IOverlayUI;
}
namespace Kiro::Word {
class IWordsCollector;
}

namespace Kiro::Meta {

class ICurrencyManager;
class IMetaUI;
class MetaController;
class MetaData;

class State_Meta_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}

    Engine::Ref<MetaController> Ctrl;
    Engine::Ref<MetaData> Data;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<Game::ILevelCollector> LevelCollector;
    Engine::Ref<UI::IOverlayUI> OverlayUICtrl;
    Engine::Ref<Game::IGame> GameCtrl;
    Engine::Ref<Events::IEvent> EventCtrl;
    Engine::Ref<IMetaUI> MetaUICtrl;
    Engine::Ref<ICurrencyManager> CurrencyCtrl;
    Engine::Ref<Audio::ISfx> SfxCtrl;
    Engine::Ref<Audio::IMusic> MusicCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> AnalyticsCtrl;
    Engine::Ref<Word::IWordsCollector> WordsCollector;

protected:
    void OnCreate() override;
};

}  // namespace Kiro::Meta

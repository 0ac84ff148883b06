#pragma once
// The base of the game's top-level states: the game controller above it, its machine and the services
// the states use, fetched when the state is created.

#include <string>

#include "core/fsm/FSM_GameState.h"
#include "engine/assets/Request.h"
#include "engine/scene/Ref.h"

namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::AddressablesUtils {
class IAddressablesLoad;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Save {
class ISaveLoad;
}
namespace Kiro::UI {
class IOverlayUI;
}
namespace Kiro::Meta {
class ICurrencyManager;
class IPlayerXP;
class IMeta;
}  // namespace Kiro::Meta
namespace Kiro::OnlineServices {
class IFirebaseInit;
class IFirebaseRemoteConfig;
}  // namespace Kiro::OnlineServices
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Audio {
class IMusic;
class ISfx;
}  // namespace Kiro::Audio
namespace Kiro::Level {
class ILevel;
}

namespace Kiro::Game {

class GameController;

class State_Game_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}

    Engine::Ref<GameController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<AddressablesUtils::IAddressablesLoad> AddressablesLoaderCtrl;
    Engine::Ref<Events::IEvent> EventCtrl;
    Engine::Ref<Save::ISaveLoad> SaveLoadCtrl;
    Engine::Ref<UI::IOverlayUI> OverlayCtrl;
    Engine::Ref<Meta::ICurrencyManager> CurrencyCtrl;
    Engine::Ref<OnlineServices::IFirebaseInit> FirebaseInitCtrl;
    Engine::Ref<OnlineServices::IFirebaseRemoteConfig> FirebaseRemoteConfigCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> AnalyticsCtrl;
    Engine::Ref<Audio::IMusic> MusicCtrl;
    Engine::Ref<Audio::ISfx> SfxCtrl;
    Engine::Ref<Meta::IPlayerXP> PlayerXpCtrl;

protected:
    void OnCreate() override;
    /// The scene's level controller or meta controller, or nullptr.
    static Level::ILevel* FindLevel();
    static Meta::IMeta* FindMeta();
    /// A root the flow cannot go on without: ends the program when its instantiation failed.
    static bool RootArrived(const Engine::Request<Engine::Ref<Engine::Object>>& request,
                            const std::string& what);
    /// Bumped on every entry: completions of an earlier entry are not heard any more.
    int entry = 0;
};

}  // namespace Kiro::Game

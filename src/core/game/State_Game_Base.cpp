/*
 * Gives the game's top-level states their shared references, a pair of event hooks and the lookups
 * for the level and meta controllers. Activation and deactivation each move the entry count on and
 * then call the matching hook, so a derived state that overrides them has to call the base version
 * too. A state that starts a load captures the count and compares it on completion.
 */
#include "core/game/State_Game_Base.h"

#include "core/assets/IAddressablesLoad.h"
#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/save/ISaveLoad.h"
#include "core/services/ServiceLocator.h"
#include "engine/Runtime.h"
#include "engine/device/Log.h"
#include "engine/scene/Scene.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/flow/IMeta.h"
#include "meta/progression/IPlayerXP.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "online/platform/IFirebaseInit.h"
#include "online/platform/IFirebaseRemoteConfig.h"
#include "screens/overlay/IOverlayUI.h"
#include "world/level/ILevel.h"

namespace Kiro::Game {

REGISTER_COMPONENT(State_Game_Base, "Kiro.Game.State_Game_Base");

using ZUB::Common::ServiceLocator::ServiceLocator;

void State_Game_Base::OnCreate() {
    Ctrl = GetComponentInParent<GameController>();
    if (Ctrl) Fsm = Ctrl->Fsm();
    // Without a controller, or when it has no machine to give, the machine is looked up among the
    // parents directly.
    if (!Fsm) Fsm = GetComponentInParent<ZUB_Core::FSM::FSM_StateManager>();
    AddressablesLoaderCtrl = ServiceLocator::Find<AddressablesUtils::IAddressablesLoad>();
    EventCtrl = ServiceLocator::Find<Events::IEvent>();
    SaveLoadCtrl = ServiceLocator::Find<Save::ISaveLoad>();
    OverlayCtrl = ServiceLocator::Find<UI::IOverlayUI>();
    CurrencyCtrl = ServiceLocator::Find<Meta::ICurrencyManager>();
    FirebaseInitCtrl = ServiceLocator::Find<OnlineServices::IFirebaseInit>();
    FirebaseRemoteConfigCtrl = ServiceLocator::Find<OnlineServices::IFirebaseRemoteConfig>();
    AnalyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
    MusicCtrl = ServiceLocator::Find<Audio::IMusic>();
    SfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    PlayerXpCtrl = ServiceLocator::Find<Meta::IPlayerXP>();
}

void State_Game_Base::OnActivate() {
    ++entry;
    RegisterEvents();
}

void State_Game_Base::OnDeactivate() {
    // Leaving counts as well: a load started at entry 1 completes against 2 once the state is
    // left, and its callback drops it.
    ++entry;
    UnregisterEvents();
}

Level::ILevel* State_Game_Base::FindLevel() {
    return Engine::Scene::Current().Top().GetComponentInChildren<Level::ILevel>(true);
}

Meta::IMeta* State_Game_Base::FindMeta() {
    return Engine::Scene::Current().Top().GetComponentInChildren<Meta::IMeta>(true);
}

bool State_Game_Base::RootArrived(const Engine::Request<Engine::Ref<Engine::Object>>& request,
                                  const std::string& what) {
    // A success with an empty result is treated as a failure. Callers go on only when this returns
    // true, because the quit below is requested and the function still returns.
    if (request.Succeeded() && request.Result()) return true;
    Engine::Log::Error("The {} could not be loaded; the game cannot go on without it.", what);
    Engine::Runtime::Current().RequestQuit();
    return false;
}

}  // namespace Kiro::Game

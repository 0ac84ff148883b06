/*
 * Gives the run's screen states their services and shared event handling. Most services are looked
 * up once at creation, the level and music services on each activation. Activation then calls the
 * virtual RegisterEvents and deactivation the virtual UnregisterEvents, so a derived state adds
 * its own subscriptions by overriding that pair and calling the base versions. A rider's death
 * changes the state through the machine, while booster news goes to the hub's toast screen.
 */
#include "screens/run/State_UI_Base.h"

#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/debug/IDebug.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "creatures/letters/IWordsCollector.h"
#include "meta/economy/EconomyTypes.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/shop/IMiniShop.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "rider/boosters/PlayerBoosterController.h"
#include "rider/player/IPlayer.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/run/BoosterToasts.h"
#include "screens/run/MainUIController.h"
#include "screens/run/State_UI_Revive.h"
#include "world/level/ILevel.h"

namespace Kiro::UI {

using ZUB::Common::ServiceLocator::ServiceLocator;

void State_UI_Base::OnCreate() {
    EventCtrl = ServiceLocator::Find<Events::IEvent>();
    OverlayUICtrl = ServiceLocator::Find<IOverlayUI>();
    LevelCollector = ServiceLocator::Find<Game::ILevelCollector>();
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    CurrencyCtrl = ServiceLocator::Find<Meta::ICurrencyManager>();
    DebugCtrl = ServiceLocator::Find<Game::IDebug>();
    MiniShopCtrl = ServiceLocator::Find<Meta::IMiniShop>();
    SfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    AnalyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
    WordsCollector = ServiceLocator::Find<Word::IWordsCollector>();
    // The state has to sit below an object with the hub. Without one both Ctrl and Fsm stay null,
    // and the handlers here do nothing.
    Ctrl = GetComponentInParent<MainUIController>();
    if (Ctrl) Fsm = Ctrl->Fsm();
}

void State_UI_Base::OnActivate() {
    // Looked up on each entry, so a level or music service registered after this state was created
    // is still found.
    LevelCtrl = ServiceLocator::Find<Level::ILevel>();
    MusicCtrl = ServiceLocator::Find<Audio::IMusic>();
    RegisterEvents();
}

void State_UI_Base::OnDeactivate() { UnregisterEvents(); }

void State_UI_Base::RegisterEvents() {
    if (EventCtrl) EventCtrl->PlayerDied().Subscribe(this, &State_UI_Base::OnPlayerDied);
    // Only a rider there is on entry is followed: a state entered before the rider shows no toasts.
    auto player = GameCtrl ? GameCtrl->CurrentPlayer() : Engine::Ref<Player::IPlayer>();
    // Kept in a field so that UnregisterEvents reaches the same controller it subscribed to, even
    // if the game has another current rider by then.
    followedBoosters = player ? player->BoosterController() : Engine::Ref<Player::PlayerBoosterController>();
    if (followedBoosters) {
        followedBoosters->BoosterCreated.Subscribe(this, &State_UI_Base::OnBoosterCreated);
        followedBoosters->BoosterRemoved.Subscribe(this, &State_UI_Base::OnBoosterRemoved);
    }
}

void State_UI_Base::UnregisterEvents() {
    if (EventCtrl) EventCtrl->PlayerDied().Unsubscribe(this, &State_UI_Base::OnPlayerDied);
    if (followedBoosters) {
        followedBoosters->BoosterCreated.Unsubscribe(this, &State_UI_Base::OnBoosterCreated);
        followedBoosters->BoosterRemoved.Unsubscribe(this, &State_UI_Base::OnBoosterRemoved);
    }
    // Lets go of the old rider's controller, so a repeated call has no booster subscriptions left
    // to remove.
    followedBoosters = {};
}

void State_UI_Base::OnPlayerDied(Engine::Ref<Player::IPlayer> /*player*/) {
    // Virtual, so a derived state can answer the death in another way. The subscription made here
    // still reaches the override.
    if (Fsm) Fsm->ChangeState<State_UI_Revive>();
}

void State_UI_Base::OnBoosterCreated(Meta::BoosterType type) {
    if (type == Meta::BoosterType::Shield) return;
    if (Ctrl && Ctrl->BoosterToastScreenCtrl()) Ctrl->BoosterToastScreenCtrl()->CreateToast(type);
}

void State_UI_Base::OnBoosterRemoved(Meta::BoosterType type) {
    // Passed on for every type, with no shield check as in OnBoosterCreated, so RemoveToast is
    // also called for a type that got no toast from here.
    if (Ctrl && Ctrl->BoosterToastScreenCtrl()) Ctrl->BoosterToastScreenCtrl()->RemoveToast(type);
}

}  // namespace Kiro::UI

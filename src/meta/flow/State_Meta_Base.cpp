/*
 * Collects the references the meta states share and ties their event subscriptions to the time a
 * state is active. Derived states call these versions of OnActivate and OnDeactivate, or repeat
 * their work, and supply the subscriptions through the two virtual hooks.
 */
#include "meta/flow/State_Meta_Base.h"

#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "creatures/letters/IWordsCollector.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/IMetaUI.h"
#include "meta/flow/MetaController.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Meta {

using ZUB::Common::ServiceLocator::ServiceLocator;

void State_Meta_Base::OnCreate() {
    // Data and Fsm come from the controller, so with no MetaController above this state both stay
    // unset.
    Ctrl = GetComponentInParent<MetaController>();
    if (Ctrl) {
        Data = Ctrl->Data();
        Fsm = Ctrl->Fsm();
    }
    LevelCollector = ServiceLocator::Find<Game::ILevelCollector>();
    WordsCollector = ServiceLocator::Find<Word::IWordsCollector>();
    OverlayUICtrl = ServiceLocator::Find<UI::IOverlayUI>();
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    EventCtrl = ServiceLocator::Find<Events::IEvent>();
    CurrencyCtrl = ServiceLocator::Find<ICurrencyManager>();
    SfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    MusicCtrl = ServiceLocator::Find<Audio::IMusic>();
    AnalyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
}

void State_Meta_Base::OnActivate() {
    // Has to precede RegisterEvents: an override such as State_Meta_ChestReward's reaches its
    // screen through MetaUICtrl and skips subscribing while that is empty.
    MetaUICtrl = ServiceLocator::Find<IMetaUI>();
    RegisterEvents();
}

void State_Meta_Base::OnDeactivate() { UnregisterEvents(); }

}  // namespace Kiro::Meta

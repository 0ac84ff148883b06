/*
 * Gathers the services a zone may need and routes the contact relay's enter and exit events to two
 * virtual handlers that do nothing by default. A derived zone overrides the handlers it cares
 * about and inherits the lookups and subscriptions.
 */
#include "world/mechanics/TriggerPlayerBase.h"

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "rider/player/PlayerCollider.h"
#include "screens/overlay/IOverlayUI.h"
#include "world/level/ILevel.h"

namespace Kiro::Level {

using ZUB::Common::ServiceLocator::ServiceLocator;

void TriggerPlayerBase::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.State(FIELD(isThumbDown));
}

// A lookup may come back empty, so zones test a service before calling it. An override has to call
// this one, or the services and playerColl stay unset.
void TriggerPlayerBase::OnCreate() {
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    OverlayUI = ServiceLocator::Find<UI::IOverlayUI>();
    EventCtrl = ServiceLocator::Find<Events::IEvent>();
    LevelCtrl = ServiceLocator::Find<ILevel>();
    LevelCollector = ServiceLocator::Find<Game::ILevelCollector>();
    AnalyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
    playerColl = Engine::Ref<Player::PlayerCollider>(GetComponent<Player::PlayerCollider>());
}

// The handlers are virtual, so subscribing the base's methods still reaches a derived zone's
// overrides.
void TriggerPlayerBase::OnEnable() {
    if (!playerColl) return;
    playerColl->PlayerEntered.Subscribe(this, &TriggerPlayerBase::OnPlayerEntered);
    playerColl->PlayerExited.Subscribe(this, &TriggerPlayerBase::OnPlayerExited);
}

void TriggerPlayerBase::OnDisable() {
    if (!playerColl) return;
    playerColl->PlayerEntered.Unsubscribe(this, &TriggerPlayerBase::OnPlayerEntered);
    playerColl->PlayerExited.Unsubscribe(this, &TriggerPlayerBase::OnPlayerExited);
}

}  // namespace Kiro::Level

/*
 * Raises the player-entered-boss event when the current player's own collider enters the zone and
 * no boss fight is running. The services are looked up in the creation and start hooks, and the
 * frame update switches the whole object off once the level reports a fight.
 */
#include "world/mechanics/BossTrigger.h"

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "rider/player/IPlayer.h"
#include "world/level/ILevel.h"

namespace Kiro::Zone {

using ZUB::Common::ServiceLocator::ServiceLocator;

REGISTER_COMPONENT(BossTrigger, "Kiro.Zone.BossTrigger");

void BossTrigger::Describe(Engine::Fields& fields) { Component::Describe(fields); }

void BossTrigger::OnCreate() {
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
}

void BossTrigger::OnStart() { levelCtrl = ServiceLocator::Find<Level::ILevel>(); }

void BossTrigger::OnUpdate() {
    // During a fight the trigger stands aside; its segment switches it on again outside one.
    if (levelCtrl && levelCtrl->IsBossFight()) object().SetActive(false);
}

void BossTrigger::OnTriggerEnter(Engine::Collider2D& other) {
    // Looks again if OnStart found no level, since without one there is no telling whether a fight
    // is on.
    if (!levelCtrl) levelCtrl = ServiceLocator::Find<Level::ILevel>();
    if (!levelCtrl || levelCtrl->IsBossFight() || !gameCtrl || !eventCtrl) return;
    auto player = gameCtrl->CurrentPlayer();
    // Compares collider addresses, so a touch by anything but the player's registered collider
    // raises nothing.
    if (player && player->Coll().Get() == &other) eventCtrl->InvokePlayerEnteredBoss();
}

}  // namespace Kiro::Zone

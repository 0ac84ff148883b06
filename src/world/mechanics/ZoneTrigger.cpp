/*
 * Finds the game and event services on creation, and the level service whenever the current
 * player's collider enters the trigger. Keeping that reference is the only effect of an entry.
 */
#include "world/mechanics/ZoneTrigger.h"

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "rider/player/IPlayer.h"
#include "world/level/ILevel.h"

namespace Kiro::Zone {

using ZUB::Common::ServiceLocator::ServiceLocator;

REGISTER_COMPONENT(ZoneTrigger, "Kiro.Zone.ZoneTrigger");

void ZoneTrigger::Describe(Engine::Fields& fields) { Component::Describe(fields); }

void ZoneTrigger::OnCreate() {
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
}

void ZoneTrigger::OnTriggerEnter(Engine::Collider2D& other) {
    auto player = gameCtrl ? gameCtrl->CurrentPlayer() : Engine::Ref<Player::IPlayer>();
    // Compares addresses, so just the collider the player itself names counts, not another one
    // entering the zone.
    if (player && player->Coll().Get() == &other) levelCtrl = ServiceLocator::Find<Level::ILevel>();
}

}  // namespace Kiro::Zone

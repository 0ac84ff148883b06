/*
 * Measures the horizontal gap between player and marker in each update and latches alarmCalled
 * when it gets small enough. After that the updates return at once, until the next enable clears
 * the flag. The flag is only read through its getter; no event is raised here.
 */
#include "world/level/LevelSectionGoalController.h"

#include <cmath>

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "rider/player/IPlayer.h"

namespace Kiro::Level {

REGISTER_COMPONENT(LevelSectionGoalController, "Kiro.Level.LevelSectionGoalController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void LevelSectionGoalController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(callAlarmAtDistance));
    fields.State(FIELD(alarmCalled));
}

void LevelSectionGoalController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
}

void LevelSectionGoalController::OnUpdate() {
    if (alarmCalled || !gameCtrl) return;
    auto player = gameCtrl->CurrentPlayer();
    if (!player) return;
    // Height is ignored and the limit itself is outside: with 45 and a marker at x = 100, a player
    // at 55 does not trip it, one at 56 does.
    if (std::abs(player->PlayerPos().x - transform().Position().x) < callAlarmAtDistance) alarmCalled = true;
}

}  // namespace Kiro::Level

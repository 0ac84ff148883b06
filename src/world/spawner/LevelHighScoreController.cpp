/*
 * Reports the rider's touch as a high-score pass and then gives the marker's object back to the
 * asset system. It listens to its PlayerCollider only while enabled, and without that collider it
 * does nothing.
 */
#include "world/spawner/LevelHighScoreController.h"

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Assets.h"
#include "rider/player/PlayerCollider.h"

namespace Kiro::Level {

REGISTER_COMPONENT(LevelHighScoreController, "Kiro.Level.LevelHighScoreController");

void LevelHighScoreController::OnCreate() {
    LevelObject::OnCreate();
    eventCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Events::IEvent>();
    playerColl = GetComponent<Player::PlayerCollider>();
}

void LevelHighScoreController::OnEnable() {
    LevelObject::OnEnable();
    if (playerColl) playerColl->PlayerEntered.Subscribe(this, &LevelHighScoreController::OnPlayerEntered);
}

void LevelHighScoreController::OnDisable() {
    if (playerColl) playerColl->PlayerEntered.Unsubscribe(this, &LevelHighScoreController::OnPlayerEntered);
}

void LevelHighScoreController::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    // Raised before the release because the event carries a reference to this controller, whose
    // object is given up next.
    if (eventCtrl) eventCtrl->InvokePlayerPassedHighscore(Engine::Ref<LevelHighScoreController>(this));
    Engine::Assets::Get().ReleaseInstance(object());
}

}  // namespace Kiro::Level

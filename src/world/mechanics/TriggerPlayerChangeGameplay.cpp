/*
 * Moves the level on to its next gameplay when a rider enters, relying on TriggerPlayerBase for
 * the contact and the level service.
 */
#include "world/mechanics/TriggerPlayerChangeGameplay.h"

#include "world/level/ILevel.h"

namespace Kiro::Level {

REGISTER_COMPONENT(TriggerPlayerChangeGameplay, "Kiro.Level.TriggerPlayerChangeGameplay");

void TriggerPlayerChangeGameplay::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    if (LevelCtrl) LevelCtrl->GoToNextGameplay();
}

}  // namespace Kiro::Level

#pragma once
// Moves the run on to its next section.

#include "world/mechanics/TriggerPlayerBase.h"

namespace Kiro::Level {

class TriggerPlayerChangeGameplay : public TriggerPlayerBase {
protected:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;
};

}  // namespace Kiro::Level

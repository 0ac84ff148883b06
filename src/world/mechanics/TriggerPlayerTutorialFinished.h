#pragma once
// The end of the on-wave tutorial: the flag is set and the tutorial's distance is not counted.

#include "world/mechanics/TriggerPlayerBase.h"

namespace Kiro::Level {

class TriggerPlayerTutorialFinished : public TriggerPlayerBase {
protected:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;
};

}  // namespace Kiro::Level

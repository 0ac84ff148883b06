#pragma once
// Shows a fixed text on the overlay.

#include <string>

#include "world/mechanics/TriggerPlayerBase.h"

namespace Kiro::Level {

class TriggerPlayerOverlayText : public TriggerPlayerBase {
public:
    void Describe(Engine::Fields& fields) override;

    std::string overlayText;
    float showForSeconds = 1;
    float opacity = 0.75f;

protected:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;
};

}  // namespace Kiro::Level

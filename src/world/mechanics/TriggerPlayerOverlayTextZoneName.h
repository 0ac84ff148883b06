#pragma once
// Shows the current section's name on the overlay, once the on-wave tutorial has been played.

#include "world/mechanics/TriggerPlayerBase.h"

namespace Kiro::Level {

class TriggerPlayerOverlayTextZoneName : public TriggerPlayerBase {
public:
    void Describe(Engine::Fields& fields) override;

    float showForSeconds = 2;
    float opacity = 0.75f;

protected:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;
};

}  // namespace Kiro::Level

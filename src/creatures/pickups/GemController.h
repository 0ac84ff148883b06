#pragma once
// A gem: counts its value into the run's gems.

#include "creatures/pickups/PickupController.h"

namespace Kiro::Pickup {

class GemController : public PickupController {
public:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;
};

}  // namespace Kiro::Pickup

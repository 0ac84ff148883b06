#pragma once
// A chest lying in the course: a sound, an effect and its label. Chests are earned by ingredients, so
// taking this one counts nothing.

#include "creatures/pickups/PickupController.h"

namespace Kiro::Pickup {

class ChestController : public PickupController {
public:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;
};

}  // namespace Kiro::Pickup

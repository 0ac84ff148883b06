#pragma once
// The fish bucket of a boss segment: the rider's ammunition. Each touch arms the rider again; the bucket
// hides its body but stays, so that it cannot be missed by a rider who comes back through it.

#include "creatures/pickups/PickupController.h"

namespace Kiro::Pickup {

class FishBucketController : public PickupController {
public:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;
};

}  // namespace Kiro::Pickup

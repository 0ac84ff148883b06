#pragma once
// A coin: counts its value into the run tally. Under the extra-coins modifier it wears its other look
// and plays its other sound; its value stays the same.

#include "creatures/pickups/PickupController.h"

namespace Kiro::Pickup {

class CoinController : public PickupController {
public:
    void Describe(Engine::Fields& fields) override;
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;

protected:
    void OnEnable() override;

private:
    bool ExtraCoins() const;

    Engine::Ref<Engine::Object> normalObj, modifierObj;
};

}  // namespace Kiro::Pickup

#pragma once
// Doubles what the rider catches for the booster's time of running level.

#include "rider/boosters/PlayerBoosterBase.h"

namespace Kiro::Player {

class PlayerMultiplierController : public PlayerBoosterBase {
public:
    void Initialize(Engine::Ref<Meta::BoosterData> data) override;
    /// Gives the run back its own multiplier (1, or the extra-ingredients modifier's).
    void Remove() override;

private:
    void OnUpdate() override;
};

}  // namespace Kiro::Player

#pragma once
// The tuning of a bird: it flies left carrying a fish, which it drops when the rider bounces on it.

#include "creatures/pickups/PickupData.h"

namespace Kiro::Pickup {

class BirdData : public PickupData {
public:
    void Describe(Engine::Fields& fields) override;

    float speedMultiplier = 1;                     // factor on the level speed
    Engine::Ref<Level::LevelObjectData> fishData;  // an editor note: the fish it carries
    Audio::AudioData bounceSfx;
};

}  // namespace Kiro::Pickup

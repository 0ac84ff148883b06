#pragma once
// The tuning of a fish: a pickup that swims along the water line or steers under water. The run sections
// list fish by this asset; the fish panel shows `fishName`.

#include <string>

#include "creatures/pickups/PickupData.h"
#include "engine/render/Sprite.h"

namespace Kiro::Pickup::Fish {

class FishData : public PickupData {
public:
    enum class FishLocation : int { Anywhere, Sky, OnWave, Underwater };
    REFLECT_NESTED_ENUM(FishLocation, Anywhere, Sky, OnWave, Underwater)

    void Describe(Engine::Fields& fields) override;

    std::string fishName;
    FishLocation location = FishLocation::Anywhere;  // an editor note
    float spawningProbability = 100;                 // an editor note
    Engine::Sprite fishIcon;
    glm::vec2 minMaxSpeed{1, 1};   // factors on the level speed: minimum in x, maximum in y
    glm::vec2 minMaxScale{1, 1};   // uniform scale: minimum in x, maximum in y
    float jumpRate = 1;            // seconds between jump chances while swimming
    float jumpProbability = 0.5f;  // chance of a jump at each chance
};

}  // namespace Kiro::Pickup::Fish

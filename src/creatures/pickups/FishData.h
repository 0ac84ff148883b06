#pragma once
// The tuning of a fish pickup.

#include "world/level/LevelObjectData.h"

namespace Kiro::Pickup::Fish {

class FishData : public Level::LevelObjectData {
public:
    glm::vec2 minMaxSpeed{1, 1};  // factors on the level speed: minimum in x, maximum in y
};

}  // namespace Kiro::Pickup::Fish

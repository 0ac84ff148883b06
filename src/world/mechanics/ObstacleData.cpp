/*
 * Adds an obstacle's damage and speed factor, both optional, to the fields its base describes.
 */
#include "world/mechanics/ObstacleData.h"

namespace Kiro::Obstacles {

REGISTER_DATA(ObstacleData, "Kiro.Obstacles.ObstacleData");

void ObstacleData::Describe(Engine::Fields& fields) {
    LevelObjectData::Describe(fields);
    fields.Optional(FIELD(hitValue));
    fields.Optional(FIELD(speedMultiplier));
}

}  // namespace Kiro::Obstacles

#pragma once
// The kind of a hit on the rider, carried by the hit event.

#include "engine/assets/Fields.h"

namespace Kiro::Player {

enum class PlayerHitType : int {
    FallOnWave = 0,
    FallOnSky = 1,
    FallInOcean = 2,
    AttachOnWave = 3,
    AttachOnSky = 4,
    AttachInOcean = 5,
    ChokeInOcean = 6
};
REFLECT_ENUM(PlayerHitType, FallOnWave = 0, FallOnSky = 1, FallInOcean = 2, AttachOnWave = 3, AttachOnSky = 4,
             AttachInOcean = 5, ChokeInOcean = 6)

}  // namespace Kiro::Player

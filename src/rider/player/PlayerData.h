#pragma once
// The rider's tuning asset, as far as the camera reads it.

#include "world/level/LevelObjectData.h"

namespace Kiro::Player {

class PlayerData : public Level::LevelObjectData {
public:
    void Describe(Engine::Fields& fields) override {
        LevelObjectData::Describe(fields);
        fields.Optional(FIELD(divingThreshold));
    }
    /// Below this y the rider counts as diving.
    float divingThreshold = -1;
};

}  // namespace Kiro::Player

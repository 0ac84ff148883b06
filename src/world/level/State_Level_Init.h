#pragma once
// Binds the wave, camera and segment spawner to the run's first section (the tutorial section while the
// on-wave tutorial is unplayed) and goes on to the start, or straight to riding in debug mode.

#include "world/level/State_Level_Base.h"

namespace Kiro::Level {

class State_Level_Init : public State_Level_Base {
public:
    void OnActivate() override;
};

}  // namespace Kiro::Level

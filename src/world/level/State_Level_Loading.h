#pragma once
// The first state of a run: switches the run screens on, clears the level, preloads the run's segments
// under the black screen and announces the loaded level.

#include "engine/scene/Routine.h"
#include "world/level/State_Level_Base.h"

namespace Kiro::Level {

class State_Level_Loading : public State_Level_Base {
public:
    void OnActivate() override;

private:
    Engine::Routine Load();
};

}  // namespace Kiro::Level

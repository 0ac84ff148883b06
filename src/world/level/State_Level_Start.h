#pragma once
// The boat brings the rider in at the section's start speed; the riding begins when the run screens
// start the mission.

#include "world/level/State_Level_Base.h"

namespace Kiro::Level {

class State_Level_Start : public State_Level_Base {
public:
    void OnActivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnLevelMissionStarted();
};

}  // namespace Kiro::Level

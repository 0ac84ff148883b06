#pragma once
// The run stands still (time scale 0) until it is unpaused; the time scale in force returns.

#include "world/level/State_Level_Base.h"

namespace Kiro::Level {

class State_Level_Paused : public State_Level_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnLevelUnpaused();

    float originalTimeScale = 1;
};

}  // namespace Kiro::Level

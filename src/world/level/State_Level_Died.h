#pragma once
// The rider has died: the level speed fades to 0 over about 3.3 s until a revive returns to riding. A
// revive in a boss fight, where riding does not recompute the speed, brings back the speed of the death.

#include "engine/scene/Routine.h"
#include "world/level/State_Level_Base.h"

namespace Kiro::Level {

class State_Level_Died : public State_Level_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    static constexpr float FadeRate = 0.3f;  // progress per scaled second

private:
    void OnPlayerRevived();
    Engine::Routine FadeSpeed();

    Engine::RoutineHandle fade;
    float speedAtDeath = 0;
};

}  // namespace Kiro::Level

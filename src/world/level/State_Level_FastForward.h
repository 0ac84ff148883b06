#pragma once
// The fast-forward booster: 5 s of scaled time at 17 (or, once unlocked, 45) times the run's pace, adding
// ingredients as it goes; then the mission starts (in the next section when the maximum is unlocked).

#include "world/level/State_Level_Base.h"

namespace Kiro::Level {

class State_Level_FastForward : public State_Level_Base {
public:
    void OnActivate() override;

    static constexpr int MinIngredientAmount = 1;
    static constexpr int MaxIngredientAmount = 3;
    static constexpr float MinSpeedMultiplier = 17;
    static constexpr float MaxSpeedMultiplier = 45;
    static constexpr float Duration = 5;                // scaled seconds
    static constexpr float IngredientInterval = 0.05f;  // scaled seconds

    void Describe(Engine::Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    // Both timers start with the level and are not reset on entry: the state is entered once a run.
    float timer = 0;
    float currentSpeedMultiplier = MinSpeedMultiplier;
    int currentIngredientAmount = MinIngredientAmount;
    float addIngredientTimer = 0;
};

}  // namespace Kiro::Level

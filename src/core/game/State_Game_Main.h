#pragma once
// The run, until it is left for the meta screen.

#include "core/game/State_Game_Base.h"
#include "engine/scene/Routine.h"

namespace Kiro::Game {

class State_Game_Main : public State_Game_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    /// Seconds of real time between leaving the run and the switch (the run may be paused).
    static constexpr float SwitchDelay = 1.0f;

private:
    void OnGoToMetaPressed();
    Engine::Routine SwitchToLoadingLate();
    void SendRoundStarted();
};

}  // namespace Kiro::Game

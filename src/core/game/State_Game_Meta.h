#pragma once
// The meta screen, until a run is asked for.

#include "core/game/State_Game_Base.h"
#include "engine/scene/Routine.h"

namespace Kiro::Game {

class State_Game_Meta : public State_Game_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    /// Seconds of game time between the run being asked for and the switch.
    static constexpr float SwitchDelay = 1.0f;
    Meta::IMeta* metaCtrl = nullptr;

private:
    void OnGoKiroPressed();
    Engine::Routine SwitchToLoadingLate();
};

}  // namespace Kiro::Game

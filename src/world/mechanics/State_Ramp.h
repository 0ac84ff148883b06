#pragma once
// The ramp's states: idle while it scrolls in, riding the wave once it is near the screen.

#include "core/fsm/FSM_GameState.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Mechanics {

class RampController;
class RampData;

class State_Ramp_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override {}
    void OnDeactivate() override {}

protected:
    void OnCreate() override;
    /// One frame's scroll to the left, world units.
    float ScrollStep() const;

    Engine::Ref<RampController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<RampData> Data;
};

/// Scrolls with the course until its viewport x drops below 1.5.
class State_Ramp_Idle : public State_Ramp_Base {
public:
    void OnActivate() override;

protected:
    void OnUpdate() override;

private:
    Engine::Camera* mainCam = nullptr;
};

/// Sits on the wave, tilted to its slope, and scrolls with the course.
class State_Ramp_Riding : public State_Ramp_Base {
protected:
    void OnUpdate() override;
};

}  // namespace Kiro::Mechanics

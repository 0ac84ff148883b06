#include "world/mechanics/State_Ramp.h"

#include <cmath>

#include "core/fsm/FSM_StateManager.h"
#include "core/helpers/LevelSpeed.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "world/level/ILevel.h"
#include "world/mechanics/RampController.h"
#include "world/mechanics/RampData.h"
#include "world/wave/IWave.h"

namespace Kiro::Mechanics {

REGISTER_COMPONENT(State_Ramp_Idle, "Kiro.Mechanics.State_Ramp_Idle");
REGISTER_COMPONENT(State_Ramp_Riding, "Kiro.Mechanics.State_Ramp_Riding");

namespace {
// The ramp settles onto the wave once it is this near the screen, in viewport widths from the left edge.
constexpr float RideFromViewportX = 1.5f;
}  // namespace

void State_Ramp_Base::OnCreate() {
    Ctrl = Engine::Ref<RampController>(GetComponentInParent<RampController>());
    if (!Ctrl) return;
    Fsm = Ctrl->Fsm();
    Data = Ctrl->RampSettings();
}

float State_Ramp_Base::ScrollStep() const {
    float speed = Data ? Data->speed : 1;
    return Utils::CurrentSpeed(Ctrl->LevelCtrl()) * Engine::Time::Delta() * speed;
}

void State_Ramp_Idle::OnActivate() { mainCam = Engine::Camera::Main(); }

void State_Ramp_Idle::OnUpdate() {
    if (!Ctrl) return;
    Engine::Object& ramp = Ctrl->object();
    glm::vec3 p = ramp.Position();
    ramp.SetPosition({p.x - ScrollStep(), p.y, p.z});
    if (mainCam && mainCam->WorldToViewportPoint(ramp.Position()).x < RideFromViewportX)
        Fsm->ChangeState<State_Ramp_Riding>();
}

void State_Ramp_Riding::OnUpdate() {
    if (!Ctrl || !Ctrl->WaveCtrl()) return;
    auto wave = Ctrl->WaveCtrl();
    float offset = Data ? Data->heightOffset : 1;
    Engine::Object& ramp = Ctrl->object();
    glm::vec3 p = ramp.Position();
    float x = p.x;
    ramp.SetPosition({x - ScrollStep(), wave->GetWaveHeightAtPos(x) + offset, p.z});
    // Heights a unit either side over a run of three: the boat leans the same way.
    float rise = wave->GetWaveHeightAtPos(x + 1) - wave->GetWaveHeightAtPos(x - 1);
    ramp.SetLocalRotation(glm::degrees(std::atan2(rise, 3.0f)));
}

}  // namespace Kiro::Mechanics

/*
 * Moves the boat and picks its state: a touch on the fish net sends an active state to the escape,
 * through a handler the base subscribes on activation and drops on deactivation. The two moving
 * states shift the boat sideways first, then StayOnWave replaces its height.
 */
#include "creatures/pickups/State_FisherBoat.h"

#include "core/fsm/FSM_StateManager.h"
#include "creatures/pickups/FisherBoatController.h"
#include "engine/time/Time.h"
#include "rider/player/PlayerCollider.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(State_FisherBoat_Init, "Kiro.Pickup.State_FisherBoat_Init");
REGISTER_COMPONENT(State_FisherBoat_Idle, "Kiro.Pickup.State_FisherBoat_Idle");
REGISTER_COMPONENT(State_FisherBoat_Escape, "Kiro.Pickup.State_FisherBoat_Escape");

void State_FisherBoat_Base::OnCreate() {
    // The controller is looked up two objects above the state. Where it isn't found, Ctrl and Fsm
    // stay empty and the states do nothing.
    auto* parent = object().Parent();
    auto* root = parent ? parent->Parent() : nullptr;
    Ctrl = Engine::Ref<FisherBoatController>(root ? root->GetComponent<FisherBoatController>() : nullptr);
    if (Ctrl) Fsm = Ctrl->Fsm();
}

void State_FisherBoat_Base::OnActivate() {
    if (Ctrl) Ctrl->PlayerTouchedFishNet.Subscribe(this, &State_FisherBoat_Base::OnPlayerTouchedFishNet);
}

void State_FisherBoat_Base::OnDeactivate() {
    if (Ctrl) Ctrl->PlayerTouchedFishNet.Unsubscribe(this, &State_FisherBoat_Base::OnPlayerTouchedFishNet);
}

void State_FisherBoat_Base::OnPlayerTouchedFishNet() {
    if (Fsm) Fsm->ChangeState<State_FisherBoat_Escape>();
}

// Needs a set Ctrl; both callers return early without one.
void State_FisherBoat_Base::StayOnWave() const {
    Engine::Object& boat = Ctrl->object();
    glm::vec3 p = boat.Position();
    p.y = Ctrl->GetWaveTopPos().y;
    boat.SetPosition(p);
}

void State_FisherBoat_Init::OnActivate() {
    State_FisherBoat_Base::OnActivate();
    if (Fsm) Fsm->ChangeState<State_FisherBoat_Idle>();
}

void State_FisherBoat_Idle::OnUpdate() {
    if (!Ctrl) return;
    Engine::Object& boat = Ctrl->object();
    // With a level speed of 10 and a multiplier of 0.5, a 0.02 s frame drifts 0.1 units.
    const float d = Engine::Time::Delta() * Ctrl->LevelSpeed() * Ctrl->SpeedMultiplier();
    boat.SetPosition(boat.Position() - boat.Right() * d);
    StayOnWave();
}

void State_FisherBoat_Escape::OnActivate() {
    State_FisherBoat_Base::OnActivate();
    if (Ctrl && Ctrl->FishColl()) Ctrl->FishColl()->SetEnabled(false);
}

void State_FisherBoat_Escape::OnUpdate() {
    if (!Ctrl) return;
    Engine::Object& boat = Ctrl->object();
    boat.SetPosition(boat.Position() + boat.Right() * (Engine::Time::Delta() * Ctrl->EscapeSpeed()));
    StayOnWave();
    // The release ends the update, so no line here touches the boat after it.
    if (boat.Position().x > ReleaseX) Ctrl->ReleaseSelf();
}

}  // namespace Kiro::Pickup

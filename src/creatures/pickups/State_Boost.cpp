/*
 * Drives a booster pickup from drifting with the level to being taken. While a state is active it
 * listens to the controller's PickedUp, which switches the machine to the taken state; that state
 * hands the booster type to the rider's booster controller and releases the pickup when its clip
 * ends. Subscriptions pair up across OnActivate and OnDeactivate, so a state overriding either
 * must call the base.
 */
#include "creatures/pickups/State_Boost.h"

#include "core/fsm/FSM_StateManager.h"
#include "creatures/pickups/BoosterPickupController.h"
#include "creatures/pickups/PickupAnimation.h"
#include "engine/animation/AnimationState.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "rider/boosters/PlayerBoosterController.h"
#include "rider/player/IPlayer.h"
#include "world/wave/IWave.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(State_Boost_Idle, "Kiro.Pickup.State_Boost_Idle");
REGISTER_COMPONENT(State_Boost_Pickup, "Kiro.Pickup.State_Boost_Pickup");

void State_Boost_Base::OnCreate() {
    // The controller sits on this object or a parent. If there is none, Ctrl and Fsm stay empty
    // and the states do nothing.
    Ctrl = Engine::Ref<BoosterPickupController>(GetComponentInParent<BoosterPickupController>());
    if (Ctrl) Fsm = Ctrl->Fsm();
}

void State_Boost_Base::OnActivate() {
    if (Ctrl) Ctrl->PickedUp.Subscribe(this, &State_Boost_Base::OnPickedUp);
}

void State_Boost_Base::OnDeactivate() {
    if (Ctrl) Ctrl->PickedUp.Unsubscribe(this, &State_Boost_Base::OnPickedUp);
}

void State_Boost_Base::OnPickedUp() {
    if (Fsm) Fsm->ChangeState<State_Boost_Pickup>();
}

// ---- idle

void State_Boost_Idle::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(animRefSwimAbove));
    fields.Optional(FIELD(animRefSwimBelow));
}

void State_Boost_Idle::OnActivate() {
    State_Boost_Base::OnActivate();
    if (!Ctrl) return;
    trans = Engine::Ref<Engine::Object>(&Ctrl->object());
    auto wave = Ctrl->WaveCtrl();
    // The side of the wave is judged once, on activation, and the clip is not chosen again while
    // the pickup drifts. A height of exactly 0, or no wave at all, counts as below.
    const bool above = wave && wave->GetNormalizedHeightPosOnWave(trans->Position()) > 0;
    PlayLooping(Ctrl->MainAnim(), above ? animRefSwimAbove : animRefSwimBelow);
    // The taken state leaves the collider off, so a pickup that returns to idle needs it switched
    // on again.
    if (Ctrl->Coll()) Ctrl->Coll()->SetEnabled(true);
}

void State_Boost_Idle::OnUpdate() {
    if (!trans || !Ctrl) return;
    glm::vec3 p = trans->Position();
    // Only world x changes: 0.02 s at a level speed of 10 moves the pickup 0.2 units left,
    // whatever its rotation.
    p.x -= Engine::Time::Delta() * Ctrl->LevelSpeed();
    trans->SetPosition(p);
}

// ---- taken

void State_Boost_Pickup::Describe(Engine::Fields& fields) { fields.Optional(FIELD(animRef)); }

void State_Boost_Pickup::OnActivate() {
    State_Boost_Base::OnActivate();
    if (!Ctrl) return;
    // The collider goes off before anything else, so the pickup cannot be touched again while its
    // clip plays.
    if (Ctrl->Coll()) Ctrl->Coll()->SetEnabled(false);
    auto* entry = PlayOnce(Ctrl->MainAnim(), animRef);
    trackEntry = Engine::Ref<Engine::TrackEntry>(entry);
    if (entry) entry->Complete.Subscribe(this, &State_Boost_Pickup::OnAnimComplete);
    auto player = Ctrl->Player();
    // A missing rider or booster controller skips the effect only; the clip and the release still
    // follow.
    if (auto boosters = player ? player->BoosterController() : nullptr)
        boosters->OnBoosterPicked(Ctrl->CurrentBoosterType());
    // With no clip there is no completion to wait for, so the release happens here. It comes last
    // because the booster type and the rider are read from the controller above.
    if (!entry) Ctrl->ReleaseSelf();
}

// Leaving before the clip ends removes the handler, so a late completion cannot release a pickup
// that has moved on to another state.
void State_Boost_Pickup::OnDeactivate() {
    State_Boost_Base::OnDeactivate();
    if (trackEntry) trackEntry->Complete.Unsubscribe(this, &State_Boost_Pickup::OnAnimComplete);
}

void State_Boost_Pickup::OnAnimComplete(Engine::TrackEntry&) {
    if (Ctrl) Ctrl->ReleaseSelf();
}

}  // namespace Kiro::Pickup

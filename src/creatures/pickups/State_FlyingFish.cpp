/*
 * Steers a leaping fish along a repeating arc and turns its body to follow the path, until a pick
 * switches it to the taken clip, whose end releases it. Both states reach the fish through the
 * controller the base finds on creation. The leap keeps its phase in lerpValue and last free
 * position in oldPos, which the late update refreshes for the next frame's direction.
 */
#include "creatures/pickups/State_FlyingFish.h"

#include <cmath>
#include <numbers>

#include "core/fsm/FSM_StateManager.h"
#include "creatures/pickups/FlyingFishController.h"
#include "creatures/pickups/FlyingFishData.h"
#include "creatures/pickups/PickupAnimation.h"
#include "creatures/pickups/PickupMagnetAttractor.h"
#include "engine/animation/AnimationState.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "engine/tween/SmoothDamp.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(State_FlyingFish_Jump, "Kiro.Pickup.State_FlyingFish_Jump");
REGISTER_COMPONENT(State_FlyingFish_Pickup, "Kiro.Pickup.State_FlyingFish_Pickup");

void State_FlyingFish_Base::OnCreate() {
    Ctrl = Engine::Ref<FlyingFishController>(GetComponentInParent<FlyingFishController>());
    if (!Ctrl) return;
    Fsm = Ctrl->Fsm();
    // A controller whose data is of another type leaves Data empty, and the leap then doesn't
    // move.
    Data = Engine::Ref<FlyingFishData>(dynamic_cast<FlyingFishData*>(Ctrl->Data.Get()));
}

void State_FlyingFish_Base::OnActivate() {
    if (Ctrl) Ctrl->FishPicked.Subscribe(this, &State_FlyingFish_Base::OnFishPicked);
}

void State_FlyingFish_Base::OnDeactivate() {
    if (Ctrl) Ctrl->FishPicked.Unsubscribe(this, &State_FlyingFish_Base::OnFishPicked);
}

void State_FlyingFish_Base::OnFishPicked() {
    if (Fsm) Fsm->ChangeState<State_FlyingFish_Pickup>();
}

// ---- the leap

void State_FlyingFish_Jump::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(animRef));
    fields.State(FIELD(lerpValue));
}

void State_FlyingFish_Jump::OnActivate() {
    State_FlyingFish_Base::OnActivate();
    if (!Ctrl) return;
    lerpValue = 0;
    if (Ctrl->Coll()) Ctrl->Coll()->SetEnabled(true);
    PlayLooping(Ctrl->MainAnim(), animRef);
    if (Ctrl->GlowObj()) Ctrl->GlowObj()->SetActive(true);
    oldPos = Ctrl->object().Position();
    // Taken before its machine started: straight to its taken clip.
    if (Ctrl->IsPicked() && Fsm) Fsm->ChangeState<State_FlyingFish_Pickup>();
}

bool State_FlyingFish_Jump::Held() const {
    auto attractor = Ctrl ? Ctrl->AttractorCtrl() : nullptr;
    return attractor && attractor->IsInsideMagnet();
}

void State_FlyingFish_Jump::OnUpdate() {
    if (!Ctrl || !Data || Held()) return;
    const float dt = Engine::Time::Delta();
    lerpValue = lerpValue + dt * Data->ySpeed;
    // Keeps the phase in 0 to 1 by dropping whole leaps: 0.95 plus 0.1 gives 1.05, which wraps to
    // 0.05.
    lerpValue -= std::floor(lerpValue);
    Engine::Object& fish = Ctrl->object();
    glm::vec3 p = fish.Position();
    p.x -= dt * Ctrl->LevelSpeed() * Data->xSpeed;
    // Height is worked out afresh from the spawn height, while x builds on the present position.
    // With spawn y -1, a curve value of 0.5 and yHeight 3, y is 0.5.
    p.y = Ctrl->SpawnPos().y + Data->yCurve.Evaluate(lerpValue) * Data->yHeight;
    fish.SetPosition(p);
    auto geo = Ctrl->GeoTrans();
    if (!geo || dt <= 0) return;
    const glm::vec3 step = p - oldPos;
    // A fish that hasn't moved has no direction, and normalizing a zero vector would give NaN.
    const glm::vec3 d = glm::dot(step, step) > 0 ? glm::normalize(step) : glm::vec3(0);
    // x is mirrored because the fish travels left: a step along (-0.8, 0.6) aims the right axis at
    // (0.8, 0.6), a tilt of about 37 degrees. Unmirrored it would be 143 and turn the body over.
    const glm::vec3 right =
        Engine::SmoothDamp(geo->Right(), {-d.x, d.y, d.z}, currentAlignDirVelocity, AlignSmoothTime, dt);
    // Too short a vector has no usable angle, so the last rotation stays.
    if (glm::dot(right, right) > 1e-8f)
        geo->SetRotation(std::atan2(right.y, right.x) * 180 / std::numbers::pi_v<float>);
}

void State_FlyingFish_Jump::OnLateUpdate() {
    if (Ctrl && !Held()) oldPos = Ctrl->object().Position();
}

// ---- taken

void State_FlyingFish_Pickup::Describe(Engine::Fields& fields) { fields.Optional(FIELD(animRef)); }

void State_FlyingFish_Pickup::OnActivate() {
    State_FlyingFish_Base::OnActivate();
    if (!Ctrl) return;
    if (Ctrl->Coll()) Ctrl->Coll()->SetEnabled(false);
    // Undoes the tilt the leap left on the body.
    if (auto geo = Ctrl->GeoTrans()) geo->SetLocalRotation(0);
    if (Ctrl->GlowObj()) Ctrl->GlowObj()->SetActive(false);
    auto* entry = PlayOnce(Ctrl->MainAnim(), animRef);
    animTrack = Engine::Ref<Engine::TrackEntry>(entry);
    // Without an entry no Complete would ever come, so the fish is released at once.
    if (entry)
        entry->Complete.Subscribe(this, &State_FlyingFish_Pickup::OnAnimComplete);
    else
        Ctrl->ReleaseSelf();
}

void State_FlyingFish_Pickup::OnDeactivate() {
    State_FlyingFish_Base::OnDeactivate();
    // Drops the handler when the state is left before the clip ends, so a late Complete can't
    // release the fish through it.
    if (animTrack) animTrack->Complete.Unsubscribe(this, &State_FlyingFish_Pickup::OnAnimComplete);
}

void State_FlyingFish_Pickup::OnAnimComplete(Engine::TrackEntry&) {
    if (Ctrl) Ctrl->ReleaseSelf();
}

}  // namespace Kiro::Pickup

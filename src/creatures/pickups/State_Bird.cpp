/*
 * Runs the bird through flight, bounce and escape. The flying state holds the common frame: its
 * activation prepares the body and calls the virtual PlayAnim, and each fixed update calls the
 * virtual MoveBird, so the other two states mainly replace those hooks. The bounce moves on to the
 * escape by itself, either when its clip completes or one frame later if no clip started.
 */
#include "creatures/pickups/State_Bird.h"

#include "core/audio/ISfx.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/services/ServiceLocator.h"
#include "creatures/pickups/BirdController.h"
#include "creatures/pickups/BirdData.h"
#include "creatures/pickups/PickupAnimation.h"
#include "engine/animation/AnimationState.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "world/level/ILevel.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(State_Bird_FlyingIdle, "Kiro.Pickup.State_Bird_FlyingIdle");
REGISTER_COMPONENT(State_Bird_Bounce, "Kiro.Pickup.State_Bird_Bounce");
REGISTER_COMPONENT(State_Bird_FlyingEscape, "Kiro.Pickup.State_Bird_FlyingEscape");

using ZUB::Common::ServiceLocator::ServiceLocator;

void State_Bird_Base::OnCreate() {
    Ctrl = Engine::Ref<BirdController>(GetComponentInParent<BirdController>());
    if (Ctrl) {
        Fsm = Ctrl->Fsm();
        // Data stays empty when the controller carries another kind of data. The states then fly
        // with a multiplier of 1 and the bounce is silent.
        Data = Engine::Ref<BirdData>(dynamic_cast<BirdData*>(Ctrl->Data.Get()));
    }
    LevelCtrl = ServiceLocator::Find<Level::ILevel>();
    SfxCtrl = ServiceLocator::Find<Audio::ISfx>();
}

// ---- flying with the fish

void State_Bird_FlyingIdle::Describe(Engine::Fields& fields) { fields.Optional(FIELD(animRefWithFish)); }

void State_Bird_FlyingIdle::OnActivate() {
    State_Bird_Base::OnActivate();
    if (!Ctrl) return;
    // MoveBird sets the position directly, so the body is made kinematic, with no velocity or
    // gravity left to move the bird as well.
    if (auto rb = Ctrl->Rb()) {
        rb->SetBodyType(Engine::BodyType::Kinematic);
        rb->SetVelocity({0, 0});
        rb->SetGravityScale(0);
    }
    if (Ctrl->GlowObj()) Ctrl->GlowObj()->SetActive(true);
    PlayAnim();
}

// Reads Ctrl without a check, as do the overrides; OnActivate calls it only after it has found a
// controller.
void State_Bird_FlyingIdle::PlayAnim() { PlayLooping(Ctrl->MainAnim(), animRefWithFish); }

// Distance for one step: 0.02 s at a level speed of 10 with a multiplier of 1.5 gives 0.3 units.
// Without a controller the distance is 0 and the bird stands still.
float State_Bird_FlyingIdle::StepDistance() const {
    const float speed = Ctrl ? Ctrl->LevelSpeed() : 0;
    return Engine::Time::Delta() * speed * (Data ? Data->speedMultiplier : 1);
}

void State_Bird_FlyingIdle::MoveBird() {
    if (!Ctrl) return;
    Engine::Object& bird = Ctrl->object();
    // The step follows the bird's own axis, so a tilted bird flies along its tilt and not along
    // world x.
    bird.SetPosition(bird.Position() - bird.Right() * StepDistance());
}

// ---- the bounce

void State_Bird_Bounce::Describe(Engine::Fields& fields) {
    State_Bird_FlyingIdle::Describe(fields);
    fields.Optional(FIELD(bounceAnimRef));
}

void State_Bird_Bounce::OnActivate() {
    // The base activation also starts the bounce clip, through the PlayAnim override, and switches
    // the glow on. The glow must therefore be put out after this call.
    State_Bird_FlyingIdle::OnActivate();
    if (!Ctrl) return;
    if (Ctrl->GlowObj()) Ctrl->GlowObj()->SetActive(false);
    if (auto feathers = Ctrl->FeatherBurst()) {
        feathers->object().SetActive(true);
        feathers->Play();
    }
    if (SfxCtrl && Data) SfxCtrl->Play(&Data->bounceSfx, false, true);
}

void State_Bird_Bounce::PlayAnim() {
    // The fallback waits a frame because PlayAnim runs inside OnActivate: an immediate ChangeState
    // would start the next state while this one is still activating, before its feathers and
    // sound.
    auto* entry = PlayOnce(Ctrl->MainAnim(), bounceAnimRef);
    animTrack = Engine::Ref<Engine::TrackEntry>(entry);
    if (entry)
        entry->Complete.Subscribe(this, &State_Bird_Bounce::OnBounceComplete);
    else
        StartRoutine(EscapeNextFrame());
}

// Drops the subscription, so that a clip still running after the state is left cannot force a
// change to the escape later.
void State_Bird_Bounce::OnDeactivate() {
    State_Bird_FlyingIdle::OnDeactivate();
    if (animTrack) animTrack->Complete.Unsubscribe(this, &State_Bird_Bounce::OnBounceComplete);
}

void State_Bird_Bounce::OnBounceComplete(Engine::TrackEntry&) {
    if (Fsm) Fsm->ChangeState<State_Bird_FlyingEscape>();
}

Engine::Routine State_Bird_Bounce::EscapeNextFrame() {
    co_await Engine::NextFrame{};
    if (Fsm) Fsm->ChangeState<State_Bird_FlyingEscape>();
}

// ---- the escape

void State_Bird_FlyingEscape::Describe(Engine::Fields& fields) {
    State_Bird_FlyingIdle::Describe(fields);
    fields.Optional(FIELD(animRefNoFish));
}

void State_Bird_FlyingEscape::OnActivate() { State_Bird_FlyingIdle::OnActivate(); }

void State_Bird_FlyingEscape::PlayAnim() { PlayLooping(Ctrl->MainAnim(), animRefNoFish); }

// Replaces the base step instead of adding to it: a step of 0.3 units becomes 0.75.
void State_Bird_FlyingEscape::MoveBird() {
    if (!Ctrl) return;
    Engine::Object& bird = Ctrl->object();
    bird.SetPosition(bird.Position() - bird.Right() * (StepDistance() * EscapeSpeedFactor));
}

}  // namespace Kiro::Pickup

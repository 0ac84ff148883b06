/*
 * Moves a fish between swimming at the water line, diving below it and being taken. The init state
 * restores the fish's look and picks the first real state; swimming and diving then hand over to
 * each other by the sign of the height on the wave. The base state subscribes to the controller's
 * FishPicked while active, which leads to the taken state, whose clip ends in the release. States
 * share the controller, and each activation reads the fish data and rider from it again.
 */
#include "creatures/pickups/State_Fish.h"

#include <cmath>
#include <numbers>

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/helpers/RaycastHelper.h"
#include "core/services/ServiceLocator.h"
#include "creatures/pickups/FishController.h"
#include "creatures/pickups/FishData.h"
#include "creatures/pickups/PickupAnimation.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "rider/player/IPlayer.h"
#include "world/wave/IWave.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(State_Fish_Init, "Kiro.Pickup.State_Fish_Init");
REGISTER_COMPONENT(State_Fish_Swimming, "Kiro.Pickup.State_Fish_Swimming");
REGISTER_COMPONENT(State_Fish_Diving, "Kiro.Pickup.State_Fish_Diving");
REGISTER_COMPONENT(State_Fish_Pickup, "Kiro.Pickup.State_Fish_Pickup");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
void Show(const Engine::Ref<Engine::SkeletonAnimation>& anim, bool shown) {
    if (anim) anim->object().SetActive(shown);
}
void Unrotate(const Engine::Ref<Engine::Object>& o) {
    if (o) o->SetLocalRotation(0);
}
// Turns counterclockwise for positive degrees: (-1, 0) turned by 90 becomes (0, -1), so a
// left-facing heading turns downward.
glm::vec2 Rotated(glm::vec2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}
}  // namespace

// ---- base

void State_Fish_Base::OnCreate() {
    Ctrl = Engine::Ref<FishController>(GetComponentInParent<FishController>());
    if (Ctrl) {
        Fsm = Ctrl->Fsm();
        Rb = Ctrl->Rb();
    }
    EventCtrl = ServiceLocator::Find<Events::IEvent>();
    LevelCollector = ServiceLocator::Find<Game::ILevelCollector>();
    GameCtrl = ServiceLocator::Find<Game::IGame>();
}

void State_Fish_Base::OnActivate() {
    if (!Ctrl) return;
    // Read on each activation and not in OnCreate, so data or a rider set on the controller since
    // then is picked up. Data is empty if the controller holds another kind.
    Data = Engine::Ref<Fish::FishData>(dynamic_cast<Fish::FishData*>(Ctrl->Data.Get()));
    Player = Ctrl->Player();
    RegisterEvents();
}

void State_Fish_Base::OnDeactivate() { UnregisterEvents(); }

void State_Fish_Base::RegisterEvents() {
    if (Ctrl) Ctrl->FishPicked.Subscribe(this, &State_Fish_Base::OnFishPicked);
}

void State_Fish_Base::UnregisterEvents() {
    if (Ctrl) Ctrl->FishPicked.Unsubscribe(this, &State_Fish_Base::OnFishPicked);
}

void State_Fish_Base::OnFishPicked() {
    if (Fsm) Fsm->ChangeState<State_Fish_Pickup>();
}

// Positive above the water line, negative below. Without a wave it returns 0, which triggers
// neither the change to diving nor the one to swimming.
float State_Fish_Base::HeightOnWave() const {
    auto wave = Ctrl ? Ctrl->WaveCtrl() : nullptr;
    return wave ? wave->GetNormalizedHeightPosOnWave(object().Position()) : 0;
}

float State_Fish_Base::LevelSpeed() const { return Ctrl ? Ctrl->LevelSpeed() : 0; }

void State_Fish_Base::EnableCollider(bool enabled) const {
    if (Ctrl && Ctrl->Coll()) Ctrl->Coll()->SetEnabled(enabled);
}

// ---- init

void State_Fish_Init::OnActivate() {
    State_Fish_Base::OnActivate();
    if (!Ctrl) return;
    // Undoes what the taken state leaves behind: collider off, main figure hidden and pickup
    // figure shown. An instance used again would otherwise start untouchable and invisible.
    EnableCollider(true);
    Show(Ctrl->MainAnim(), true);
    Show(Ctrl->PickupAnim(), false);
    Unrotate(Ctrl->GeoTrans());
    // Taken before its machine started (it appeared on the rider): straight to its taken clip.
    if (Ctrl->IsPicked())
        Fsm->ChangeState<State_Fish_Pickup>();
    else if (HeightOnWave() > 0)
        Fsm->ChangeState<State_Fish_Swimming>();
    else
        Fsm->ChangeState<State_Fish_Diving>();
}

// ---- swimming along the water line

void State_Fish_Swimming::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(animRefSwim));
    fields.Optional(FIELD(animRefJump));
    fields.State(FIELD(currentSpeed));
    fields.State(FIELD(jumpTimer));
}

void State_Fish_Swimming::OnActivate() {
    State_Fish_Base::OnActivate();
    if (!Ctrl) return;
    // OnUpdate moves along the fish's own right axis, so any leftover rotation would send it off
    // the horizontal.
    Ctrl->object().SetLocalRotation(0);
    PlayLooping(Ctrl->MainAnim(), animRefSwim, true);
    EnableCollider(true);
    // The draw is a factor on the level speed, not a speed in units; it holds until the state is
    // entered again.
    if (Data) currentSpeed = Engine::Random::Range(Data->minMaxSpeed.x, Data->minMaxSpeed.y);
    jumpTimer = 0;
}

void State_Fish_Swimming::OnDeactivate() {
    State_Fish_Base::OnDeactivate();
    if (trackEntry) trackEntry->Complete.Unsubscribe(this, &State_Fish_Swimming::OnJumpComplete);
}

void State_Fish_Swimming::OnUpdate() {
    if (!Ctrl || !Ctrl->WaveCtrl() || !Ctrl->LevelCtrl() || !Data) return;
    const float dt = Engine::Time::Delta();
    Engine::Object& fish = Ctrl->object();
    // For example, 0.02 s at a level speed of 10 with a factor of 1.2 moves the fish 0.24 units.
    fish.SetPosition(fish.Position() - fish.Right() * (dt * LevelSpeed() * currentSpeed));
    jumpTimer += dt;
    // The timer restarts whether or not the fish jumps, so there is one roll per jumpRate and not
    // one per frame. With a rate of 2 s and a probability of 0.25, a jump comes about every 8 s on
    // average. Without a jump clip no roll is made.
    if (jumpTimer >= Data->jumpRate && animRefJump.IsSet()) {
        jumpTimer = 0;
        if (Engine::Random::Value() <= Data->jumpProbability) {
            auto* entry = PlayOnce(Ctrl->MainAnim(), animRefJump);
            trackEntry = Engine::Ref<Engine::TrackEntry>(entry);
            if (entry) entry->Complete.Subscribe(this, &State_Fish_Swimming::OnJumpComplete);
        }
    }
    // Done last, since the change deactivates this state. The test is strict here and in diving,
    // so a fish at exactly 0 keeps its state instead of flipping back and forth.
    if (HeightOnWave() < 0) Fsm->ChangeState<State_Fish_Diving>();
}

// The jump replaced the swim loop, so the loop has to be started again here. Clearing trackEntry
// leaves OnDeactivate nothing to unsubscribe.
void State_Fish_Swimming::OnJumpComplete(Engine::TrackEntry& entry) {
    entry.Complete.Unsubscribe(this, &State_Fish_Swimming::OnJumpComplete);
    trackEntry = nullptr;
    if (Ctrl) PlayLooping(Ctrl->MainAnim(), animRefSwim, true);
}

// ---- diving

void State_Fish_Diving::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(animRef));
    fields.State(FIELD(timer));
    fields.State(FIELD(currentDir));
    fields.State(FIELD(changeDirEveryNth));
    fields.State(FIELD(currentSpeed));
}

void State_Fish_Diving::OnActivate() {
    State_Fish_Base::OnActivate();
    if (!Ctrl) return;
    PlayLooping(Ctrl->MainAnim(), animRef, true);
    colliderCounter = 0;
    allCurrentRayHits = {};
    timer = 0;
    NewHeading();
    if (Data) currentSpeed = Engine::Random::Range(Data->minMaxSpeed.x, Data->minMaxSpeed.y);
}

void State_Fish_Diving::OnDeactivate() {
    State_Fish_Base::OnDeactivate();
    // OnUpdate turns the geometry towards the heading; the next state expects it upright.
    if (Ctrl) Unrotate(Ctrl->GeoTrans());
}

// The heading is straight left turned by up to MaxTurn either way, kept for 0.3 to 1.5 s. A turn
// of -30 degrees gives about (-0.87, 0.5), which climbs; above SurfaceMargin its y is flipped to
// -0.5.
void State_Fish_Diving::NewHeading() {
    glm::vec2 dir = Rotated({-1, 0}, Engine::Random::Range(-MaxTurn, MaxTurn));
    // Near or above the water line a new heading goes down, so the fish stays under water.
    if (currentPosition.y > SurfaceMargin) dir.y = -std::abs(dir.y);
    currentDir = {dir, 0};
    timer = 0;
    changeDirEveryNth = Engine::Random::Range(0.3f, 1.5f);
}

// Casts three rays to the right, one level and two diagonal, and steers vertically towards the
// mean height that keeps clear of what they hit. Only currentDir.y changes, so the horizontal part
// from NewHeading stays. The hits are collected afresh on each call.
void State_Fish_Diving::AvoidWalls() {
    allCurrentRayHits = {};
    colliderCounter = 0;
    const Engine::Collider2D* own = Ctrl->Coll().Get();
    const Engine::Collider2D* rider = Player ? Player->Coll().Get() : nullptr;
    const glm::vec3 right = object().Right();
    const glm::vec2 from(currentPosition);
    for (glm::vec3 dir : {right, glm::normalize(glm::vec3(1, 1, 0)), glm::normalize(glm::vec3(1, -1, 0))}) {
        const auto hit = ZUB_Core::Utilities::RaycastHelper::GetClosestRayHit(from, dir, own, CollRadius);
        // The rider is no obstacle, so the fish does not dodge it. The counter check keeps the
        // hits within the array.
        if (!hit || hit.collider.Get() == rider || colliderCounter >= NumberOfRayCasts) continue;
        bool seen = false;
        for (int i = 0; i < colliderCounter; ++i)
            seen = seen || allCurrentRayHits[i].collider == hit.collider;
        // Each collider counts once, so one large wall met by several rays does not outweigh
        // another obstacle in the mean.
        if (!seen) allCurrentRayHits[colliderCounter++] = hit;
    }
    if (colliderCounter == 0) return;
    // Each hit proposes a height pushed off its surface along the normal. If AvoidDistance were 1,
    // a floor hit at y = -3 with normal y 1 and a ceiling hit at y = -1 with normal y -1 would
    // both propose -2, the middle of the gap.
    float height = 0;
    for (int i = 0; i < colliderCounter; ++i)
        height += allCurrentRayHits[i].point.y + AvoidDistance * allCurrentRayHits[i].normal.y;
    height /= static_cast<float>(colliderCounter);
    // Aim at that height one ray's length ahead, where the scenery comes from.
    const glm::vec2 toTarget = glm::vec2(currentPosition.x + CollRadius, height) - from;
    // Normalizing a vector of almost no length would divide by nearly zero, so the heading is left
    // alone.
    if (glm::dot(toTarget, toTarget) < 1e-10f) return;
    currentDir.y = glm::normalize(toTarget).y;
}

void State_Fish_Diving::OnUpdate() {
    if (!Ctrl || !Ctrl->WaveCtrl()) return;
    const float dt = Engine::Time::Delta();
    // Refreshed first because NewHeading and AvoidWalls both read it. The walls come after the
    // heading, so avoidance has the last word on the vertical direction.
    currentPosition = object().Position();
    timer += dt;
    if (timer > changeDirEveryNth) NewHeading();
    AvoidWalls();
    // Without a level or data the fish stays in place but still turns. For the turn below, a
    // heading straight left gives 0 degrees, and (-0.87, -0.5) gives about 30.
    if (Ctrl->LevelCtrl() && Data) {
        Engine::Object& fish = Ctrl->object();
        fish.SetPosition(fish.Position() + currentDir * (dt * LevelSpeed() * currentSpeed));
    }
    // The figure faces left: its right axis points against the heading, so that its nose leads.
    if (auto geo = Ctrl->GeoTrans())
        geo->SetRotation(std::atan2(-currentDir.y, -currentDir.x) * 180 / std::numbers::pi_v<float>);
    if (HeightOnWave() > 0) Fsm->ChangeState<State_Fish_Swimming>();
}

// ---- taken

void State_Fish_Pickup::Describe(Engine::Fields& fields) { fields.Optional(FIELD(animRef)); }

void State_Fish_Pickup::OnActivate() {
    State_Fish_Base::OnActivate();
    if (!Ctrl) return;
    // Switched off first, so that the fish cannot be touched again during its clip. The pickup
    // clip plays on a separate figure, hence the swap of the two below.
    EnableCollider(false);
    Show(Ctrl->MainAnim(), false);
    Show(Ctrl->PickupAnim(), true);
    Unrotate(Ctrl->GeoTrans());
    auto* entry = PlayOnce(Ctrl->PickupAnim(), animRef);
    animTrack = Engine::Ref<Engine::TrackEntry>(entry);
    // The release waits for the clip's end; with no clip that event would never come, so the fish
    // is released at once.
    if (entry)
        entry->Complete.Subscribe(this, &State_Fish_Pickup::OnAnimComplete);
    else
        Ctrl->ReleaseSelf();
}

// If the state is left early, the handler goes with it, so the old clip cannot release a fish
// already in use again.
void State_Fish_Pickup::OnDeactivate() {
    State_Fish_Base::OnDeactivate();
    if (animTrack) animTrack->Complete.Unsubscribe(this, &State_Fish_Pickup::OnAnimComplete);
}

void State_Fish_Pickup::OnAnimComplete(Engine::TrackEntry& entry) {
    // Unsubscribed before the release, while the entry passed in is still at hand.
    entry.Complete.Unsubscribe(this, &State_Fish_Pickup::OnAnimComplete);
    if (Ctrl) Ctrl->ReleaseSelf();
}

}  // namespace Kiro::Pickup

/*
 * Runs the crab as two timed states that hand over to each other, and a third that ends it. Idle
 * holds the body still and changes to Walk after a drawn time; Walk moves the crab every frame and
 * changes back after its own. The walking direction is kept on the controller, so it outlasts a
 * change of state and the next walk goes on the same way. A walking step turns at invisible walls
 * first, then moves, aligns to the ground and probes it, so a turn found by the probes shows in
 * the next step's move.
 */
#include "creatures/enemies/CrabStates.h"

#include <algorithm>
#include <cmath>

#include "core/fsm/FSM_StateManager.h"
#include "core/helpers/RaycastHelper.h"
#include "core/services/ServiceLocator.h"
#include "creatures/enemies/CrabController.h"
#include "creatures/enemies/CrabData.h"
#include "creatures/enemies/CrabDataOverride.h"
#include "creatures/enemies/CrabInvisbleWall.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "world/level/ILevel.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(State_Crab_Idle, "Kiro.Enemies.State_Crab_Idle");
REGISTER_COMPONENT(State_Crab_Walk, "Kiro.Enemies.State_Crab_Walk");
REGISTER_COMPONENT(State_Crab_Pickup, "Kiro.Enemies.State_Crab_Pickup");

using ZUB_Core::Utilities::RaycastHelper;

namespace {
const glm::vec3 Right{1, 0, 0};
const glm::vec3 Left{-1, 0, 0};
const glm::vec3 Down{0, -1, 0};

float Draw(glm::vec2 range) { return Engine::Random::Range(range.x, range.y); }
}  // namespace

// Base.

void State_Crab_Base::OnCreate() {
    // The controller is looked for from this object upwards. Its state manager and data are copied
    // once here, so replacing them on the controller later does not reach the state.
    ctrl = Engine::Ref<CrabController>(GetComponentInParent<CrabController>());
    if (!ctrl) return;
    fsm = ctrl->Fsm();
    data = ctrl->Data.As<CrabData>();
}

void State_Crab_Base::OnActivate() { RegisterEvents(); }

void State_Crab_Base::OnDeactivate() { UnregisterEvents(); }

Engine::TrackEntry* State_Crab_Base::SetAnimation(const Engine::AnimationRef& clip, bool loop) {
    auto anim = ctrl ? ctrl->MainAnim() : nullptr;
    if (!anim || !clip.IsSet()) return nullptr;
    return &anim->AnimationState().SetAnimation(0, clip, loop);
}

// Idle: held still on its ground.

void State_Crab_Idle::Describe(Engine::Fields& fields) {
    State_Crab_Base::Describe(fields);
    fields.Optional(FIELD(animRef));
}

void State_Crab_Idle::OnActivate() {
    State_Crab_Base::OnActivate();
    auto crab = Ctrl();
    if (!crab) return;
    if (auto body = crab->Rb()) {
        // Kinematic, weightless and without velocity, the body neither falls nor drifts. Walk does
        // not undo this: it moves the crab by setting its position.
        body->SetBodyType(Engine::BodyType::Kinematic);
        body->SetGravityScale(0);
        body->SetVelocity(glm::vec2(0));
    }
    crab->AlignToColl();
    SetAnimation(animRef, true);
    // The time is drawn afresh at each entry, so a range of 1 to 3 gives stands of differing
    // length. Without data the wait is zero seconds.
    StartRoutine(WalkLater(Data() ? Draw(Data()->minMaxIdleTime) : 0));
}

Engine::Routine State_Crab_Idle::WalkLater(float seconds) {
    co_await Engine::Wait{seconds};
    if (Fsm()) Fsm()->ChangeState<State_Crab_Walk>();
}

// Walk.

void State_Crab_Walk::Describe(Engine::Fields& fields) {
    State_Crab_Base::Describe(fields);
    fields.Required(FIELD(animRef));
    fields.State(FIELD(currentWalkSpeed));
}

void State_Crab_Walk::OnActivate() {
    State_Crab_Base::OnActivate();
    SetAnimation(animRef, true);
    auto crab = Ctrl();
    auto tuning = crab ? crab->OverrideCtrl() : nullptr;
    // The override replaces the drawn speed and does not scale it: a speedMultiplier of 2 means 2
    // units per second whatever the data's range. How long the walk lasts still comes from the
    // data.
    if (tuning && tuning->overrideSettings)
        currentWalkSpeed = tuning->speedMultiplier;
    else
        currentWalkSpeed = Data() ? Draw(Data()->minMaxWalkSpeed) : 0;
    StartRoutine(IdleLater(Data() ? Draw(Data()->minMaxWalkTime) : 0));
}

void State_Crab_Walk::OnDeactivate() {
    State_Crab_Base::OnDeactivate();
    // Drops the pending IdleLater when Walk is left early, for example for Pickup; otherwise its
    // timer would later force the crab into Idle.
    StopAllRoutines();
}

Engine::Routine State_Crab_Walk::IdleLater(float seconds) {
    co_await Engine::Wait{seconds};
    if (Fsm()) Fsm()->ChangeState<State_Crab_Idle>();
}

void State_Crab_Walk::OnUpdate() { Step(); }

void State_Crab_Walk::Step() {
    auto crab = Ctrl();
    if (!crab) return;
    CheckInvisibleWalls();
    // Walking left it keeps pace with the run as it speeds up; walking right it does not.
    const bool walksLeft = crab->CurrentWalkDir().x < 0;
    auto level = crab->LevelCtrl();
    const float factor = walksLeft && level ? level->CurrentSpeedMultiplier() : 1;
    glm::vec3 at = crab->object().Position();
    // The direction's x is -1 or 1 and gives the sign. At speed 2, a level multiplier of 1.5 and a
    // frame of 0.02 s, a crab walking left moves 0.06 units and one walking right 0.04.
    at.x += crab->CurrentWalkDir().x * factor * currentWalkSpeed * Engine::Time::Delta();
    crab->object().SetPosition(at);
    crab->AlignToColl();
    CheckWalkway();
}

void State_Crab_Walk::CheckInvisibleWalls() {
    auto crab = Ctrl();
    auto walls = crab->OverrideCtrl();
    if (!walls) return;
    const float x = crab->object().Position().x;
    // The wall's inner edge is compared with the crab's position, not with its collider's side.
    // The direction is set outright and not flipped, so a crab still past the edge on the next
    // frame keeps walking out. With the edge at 11, a crab at 10.9 is sent right each frame until
    // it passes 11. If both walls apply, the right one, tested last, wins.
    if (walls->leftWall && walls->leftWall->Coll() && walls->leftWall->Coll()->Bounds().max.x > x)
        crab->SetCurrentWalkDir(Right);
    if (walls->rightWall && walls->rightWall->Coll() && walls->rightWall->Coll()->Bounds().min.x < x)
        crab->SetCurrentWalkDir(Left);
}

void State_Crab_Walk::CheckWalkway() {
    auto crab = Ctrl();
    auto ground = crab->CurrentColl();
    auto own = crab->Coll();
    if (!ground || !own) return;
    const Engine::Bounds2D bounds = own->Bounds();
    const float midY = bounds.Center().y;
    // Both rays start halfway up the crab's sides and go straight down, so they tell whether its
    // ground still lies under each edge.
    rayHitRight = RaycastHelper::GetRayHit2D({bounds.max.x, midY}, Down, ground.Get());
    rayHitLeft = RaycastHelper::GetRayHit2D({bounds.min.x, midY}, Down, ground.Get());
    // One miss is enough to count as an end. The slope checks are then skipped, as they need a hit
    // from both edges.
    if (!rayHitRight.first || !rayHitLeft.first) {
        TurnAtEnd();
        return;
    }
    // Each edge is paired with the direction leading away from it: ground under the left edge can
    // only send the crab right, and the reverse.
    CheckSlopeOrWall(rayHitLeft.second, Right);
    CheckSlopeOrWall(rayHitRight.second, Left);
}

// An edge beyond the end of its ground: back towards the end it is further from.
void State_Crab_Walk::TurnAtEnd() {
    auto crab = Ctrl();
    auto ground = crab->CurrentColl();
    if (!ground) return;
    const Engine::Bounds2D bounds = ground->Bounds();
    const float x = crab->object().Position().x;
    const float dl = std::abs(bounds.min.x - x);
    const float dr = std::abs(bounds.max.x - x);
    const float walking = crab->CurrentWalkDir().x;
    // Turning needs both the nearer end and a walk towards it, so a crab that has just turned is
    // not turned again while its edge still hangs over. On ground from 0 to 10, a crab at 1
    // walking left has dl 1 and dr 9 and turns right; next frame it walks right and neither case
    // applies.
    if (dl < dr && walking < 0)
        crab->SetCurrentWalkDir(Right);
    else if (dl > dr && walking > 0)
        crab->SetCurrentWalkDir(Left);
}

void State_Crab_Walk::CheckSlopeOrWall(const Engine::RaycastHit& hit, glm::vec3 dir) {
    auto crab = Ctrl();
    const glm::vec2 n = hit.normal;
    // The slope is the angle between the surface normal and straight up. A normal of (0.6, 0.8)
    // gives about 37 degrees and is walked; (0.8, 0.6) gives about 53 and turns the crab. The
    // clamp keeps rounding from pushing acos out of its domain, and a zero normal counts as flat.
    const float slope =
        glm::length(n) > 0 ? glm::degrees(std::acos(std::clamp(n.y / glm::length(n), -1.0f, 1.0f))) : 0;
    // The exact comparison holds because turns assign only the Left and Right constants. A
    // direction of any other length would never match.
    if (slope > MaxSlope && crab->CurrentWalkDir() == -dir) {
        crab->SetCurrentWalkDir(dir);
        return;
    }
    const Engine::Bounds2D bounds = crab->Coll()->Bounds();
    // The ray leaves from the top centre of the crab towards this edge's side, so ground lower
    // than its top is no wall. The distance counts from the centre: a crab 1 unit wide turns when
    // the wall is 1 unit from its side.
    auto [found, ahead] =
        RaycastHelper::GetRayHit2D({bounds.Center().x, bounds.max.y}, -dir, crab->CurrentColl().Get());
    if (found && ahead.distance < WallDistance) crab->SetCurrentWalkDir(dir);
}

// Pickup.

void State_Crab_Pickup::Describe(Engine::Fields& fields) {
    State_Crab_Base::Describe(fields);
    fields.Required(FIELD(animRef));
}

void State_Crab_Pickup::OnActivate() {
    State_Crab_Base::OnActivate();
    auto crab = Ctrl();
    if (!crab) return;
    // Takes off the tilt the crab got from its ground, so the clip plays upright.
    crab->object().SetRotation(0);
    if (auto* entry = SetAnimation(animRef, false)) {
        entry->Complete.Subscribe(this, &State_Crab_Pickup::OnPickedUp);
        animTrack = Engine::Ref<Engine::TrackEntry>(entry);
    }
    // The collider goes off at once, not at the clip's end, so the crab touches nothing while it
    // is played away.
    if (auto coll = crab->Coll()) coll->SetEnabled(false);
}

void State_Crab_Pickup::OnDeactivate() {
    State_Crab_Base::OnDeactivate();
    // If the state is left before the clip ends, its completion must no longer release the crab.
    if (animTrack) animTrack->Complete.Unsubscribe(this, &State_Crab_Pickup::OnPickedUp);
}

void State_Crab_Pickup::OnPickedUp(Engine::TrackEntry& entry) {
    entry.Complete.Unsubscribe(this, &State_Crab_Pickup::OnPickedUp);
    auto crab = Ctrl();
    // Skips an object already being destroyed, which must not be released on top of that.
    if (crab && !crab->object().IsBeingDestroyed()) Engine::Assets::Get().ReleaseInstance(crab->object());
}

}  // namespace Kiro::Enemies

/*
 * Runs the crab's start-up, its hold on the ground and the wall it puts beside itself. Enabling
 * starts a routine that picks a walking direction at the end of the frame and then switches on the
 * state machine. Touching solid ground stores that collider in currentColl, which AlignToColl uses
 * to place and tilt the crab.
 */
#include "creatures/enemies/CrabController.h"

#include <cmath>

#include "core/fsm/FSM_StateManager.h"
#include "core/helpers/DebugTools.h"
#include "core/helpers/RaycastHelper.h"
#include "creatures/enemies/CrabDataOverride.h"
#include "creatures/enemies/CrabInvisbleWall.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Random.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(CrabController, "Kiro.Enemies.CrabController");

using ZUB_Core::Utilities::RaycastHelper;

namespace {
constexpr float RayLift = 0.2f;            // the ground ray starts this far over the crab's feet
constexpr float NearestGroundRange = 999;  // world units, before the crab has ground of its own

/// The angle from straight up to `normal`, counter-clockwise, in -180..180 degrees.
float SignedAngleFromUp(glm::vec2 normal) { return glm::degrees(std::atan2(-normal.x, normal.y)); }
}  // namespace

void CrabController::Describe(Engine::Fields& fields) {
    EnemyController::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(mainAnim));
    fields.Required(FIELD(overrideCtrl));
    fields.State("CurrentWalkDir", currentWalkDir);
}

void CrabController::OnCreate() {
    EnemyController::OnCreate();
    rb = Engine::Ref<Engine::Rigidbody2D>(GetComponent<Engine::Rigidbody2D>());
}

void CrabController::OnEnable() {
    EnemyController::OnEnable();
    StartRoutine(StartMachine());
}

// The machine starts once every component of the crab is there, facing a random way.
Engine::Routine CrabController::StartMachine() {
    co_await Engine::EndOfFrame{};
    // A random value of 0.7 faces the crab right; 0.5 or less faces it left. This comes before the
    // machine is switched on, so its states start with a direction already set.
    currentWalkDir = Engine::Random::Value() > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0);
    if (mainAnim) mainAnim->object().SetActive(true);
    if (!fsm) co_return;
    fsm->object().SetActive(true);
    fsm->SetEnabled(true);
}

void CrabController::OnTriggerEnter(Engine::Collider2D& other) {
    if (other.IsTrigger() || other.object().CompareTag("Player") ||
        other.object().Name() == "DespawnerOnTrigger")
        return;
    // The latest solid contact replaces the earlier one, and becoming its child lets the crab move
    // along with that ground.
    currentColl = Engine::Ref<Engine::Collider2D>(&other);
    object().SetParent(Engine::Ref<Engine::Object>(&other.object()), true);
}

// A crab at height 3 casts its ray down from 3.2, so ground level with its feet is still below the
// start. A normal of (0, 1) gives 0 degrees, (-1, 1) gives 45 and (1, 1) gives -45.
void CrabController::AlignToColl() {
    const glm::vec3 at = object().Position();
    const glm::vec2 origin{at.x, at.y + RayLift};
    const glm::vec3 down{0, -1, 0};
    Engine::RaycastHit hit;
    // Once the crab has ground, only that collider is tested. A miss leaves hit empty, and the
    // crab keeps its position and angle.
    if (currentColl) {
        auto [found, onGround] = RaycastHelper::GetRayHit2D(origin, down, currentColl.Get());
        if (found) hit = onGround;
    } else {
        hit = RaycastHelper::GetClosestRayHit(origin, down, NearestGroundRange);
    }
    if (!hit) return;
    // With no smoothing time the crab takes the ground's angle at once.
    object().SetRotation(SignedAngleFromUp(hit.normal));
    object().SetPosition({hit.point.x, hit.point.y, 0});
}

void CrabController::CreateInvisibleWall() {
    // The wall becomes a sibling of the crab, not its child, so it does not follow when the crab
    // walks.
    auto wall = Engine::Object::Create(object().Name() + "_InvisibleWallDummy",
                                       Engine::Ref<Engine::Object>(object().Parent()));
    auto& cube = wall->AddComponent<ZUB::Utilities::DrawDebugCube>();
    cube.color = Engine::Color{1, 0.92156863f, 0.015686275f, 1};
    cube.size = glm::vec3(1);
    auto& box = wall->AddComponent<Engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize({1, 1});
    wall->AddComponent<CrabInvisbleWall>();
    // Always to the left, whatever way the crab faces: from x 10 the wall lands at x 8.
    wall->SetPosition(object().Position() - glm::vec3(2, 0, 0));
}

}  // namespace Kiro::Enemies

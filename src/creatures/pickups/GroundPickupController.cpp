/*
 * Settles a pickup on the ground shortly after enabling and swaps its objects on the first touch.
 * Enabling resets both the look and the taken flag, so the object can be used again. It keeps the
 * base movement, so it scrolls with the level before and after it is aligned.
 */
#include "creatures/pickups/GroundPickupController.h"

#include <cmath>
#include <numbers>

#include "core/helpers/RaycastHelper.h"
#include "creatures/pickups/PickupData.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(GroundPickupController, "Kiro.Pickup.GroundPickupController");

namespace {
constexpr float AlignDelay = 0.2f;  // seconds: the segment's ground is in place by then
constexpr float RayLength = 999;
}  // namespace

void GroundPickupController::Describe(Engine::Fields& fields) {
    PickupController::Describe(fields);
    fields.Optional(FIELD(mainObj));
    fields.Optional(FIELD(pickedUpObj));
    fields.Optional(FIELD(fxAObj));
    fields.Optional(FIELD(fxBObj));
    fields.Optional(FIELD(fxCObj));
    fields.State(FIELD(isPickedUp));
}

void GroundPickupController::Show(const Engine::Ref<Engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void GroundPickupController::OnEnable() {
    PickupController::OnEnable();
    Show(mainObj, true);
    for (auto* o : {&pickedUpObj, &fxAObj, &fxBObj, &fxCObj}) Show(*o, false);
    coll = Engine::Ref<Engine::Collider2D>(GetComponent<Engine::Collider2D>());
    isPickedUp = false;
    StartRoutine(AlignAfterDelay());
}

Engine::Routine GroundPickupController::AlignAfterDelay() {
    co_await Engine::Wait{AlignDelay};
    AlignToGround();
}

// Runs once per enabling. It reads the position after the delay, so the scrolling done meanwhile
// is included.
void GroundPickupController::AlignToGround() {
    const glm::vec3 p = object().Position();
    // For a pickup at y = 2 the ray starts at 2.6, so it can still find ground that lies slightly
    // above the pickup.
    const auto hit = ZUB_Core::Utilities::RaycastHelper::GetClosestRayHit({p.x, p.y + YOffset}, {0, -1, 0},
                                                                          coll.Get(), RayLength);
    // With no ground below, position and rotation stay as they were.
    if (!hit) return;
    object().SetPosition({hit.point.x, hit.point.y, 0});
    // The signed angle from the up axis to the ground's normal.
    const float degrees = std::atan2(-hit.normal.x, hit.normal.y) * 180 / std::numbers::pi_v<float>;
    object().SetLocalRotation(degrees);
}

void GroundPickupController::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    if (isPickedUp) return;
    if (auto* data = PickupDataOrNull()) PlaySfx(data->pickupSfx);
    Show(mainObj, false);
    for (auto* o : {&pickedUpObj, &fxAObj, &fxBObj, &fxCObj}) Show(*o, true);
    // The empty reference gives the label nothing to follow, and it shows 1 whatever the data's
    // pickupValue is.
    SpawnScoreEffect(object().Position(), {}, 1);
    GiveIngredient();
    isPickedUp = true;
}

}  // namespace Kiro::Pickup

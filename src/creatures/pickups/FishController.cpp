/*
 * Runs a fish from enabling to its catch: a routine starts its state machine at the end of the
 * frame, and the first touch pays out and raises FishPicked without releasing the fish.
 * FishCollider is a separate component that filters trigger contacts and passes them on as events.
 */
#include "creatures/pickups/FishController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/fsm/FSM_StateManager.h"
#include "creatures/pickups/FishData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Random.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(FishController, "Kiro.Pickup.FishController");
REGISTER_COMPONENT(FishCollider, "Kiro.Pickup.FishCollider");

void FishController::Describe(Engine::Fields& fields) {
    PickupController::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Optional(FIELD(geoTrans));
    fields.Optional(FIELD(mainAnim));
    fields.Optional(FIELD(pickupAnim));
    fields.Optional(FIELD(gizmoColor));
    fields.State(FIELD(isPicked));
}

void FishController::OnEnable() {
    PickupController::OnEnable();
    cam = MainCam();
    // A fish that is enabled again can be caught again.
    isPicked = false;
    StartRoutine(StartMachine());
}

Engine::Routine FishController::StartMachine() {
    co_await Engine::EndOfFrame{};
    if (geoTrans) geoTrans->SetActive(true);
    if (fsm) {
        fsm->object().SetActive(true);
        fsm->SetEnabled(true);
    }
    // Data is read after the wait, so data assigned later in the enabling frame still counts. One
    // random factor serves all axes: a range of (0.8, 1.2) may give 0.9 on each. Other data leaves
    // the scale alone.
    if (auto* data = dynamic_cast<Fish::FishData*>(Data.Get()))
        object().SetLocalScale(glm::vec3(Engine::Random::Range(data->minMaxScale.x, data->minMaxScale.y)));
}

void FishController::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    auto* data = PickupDataOrNull();
    if (!data || isPicked) return;
    // Set before the payout and the event, so a further touch returns early.
    isPicked = true;
    PlaySfx(data->pickupSfx);
    GiveIngredient();
    SpawnPickupEffect();
    SpawnScoreEffect(object().Position(), Engine::Ref<Engine::Object>(&object()), data->pickupValue);
    FishPicked.Invoke();
}

// ---- contacts

void FishCollider::OnCreate() { coll = Engine::Ref<Engine::Collider2D>(GetComponent<Engine::Collider2D>()); }

// Names are compared in lower case, so "LeftDespawner" is refused as well. Enter and exit use the
// same test, so a listener that pairs them sees both for the same kinds of collider.
bool FishCollider::Counts(const Engine::Collider2D& other) {
    if (other.IsTrigger() || other.object().CompareTag("Player")) return false;
    std::string name = other.object().Name();
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("despawner") == std::string::npos;
}

void FishCollider::OnTriggerEnter(Engine::Collider2D& other) {
    if (Counts(other)) FishCollided.Invoke(Engine::Ref<Engine::Collider2D>(&other));
}

void FishCollider::OnTriggerExit(Engine::Collider2D& other) {
    if (Counts(other)) FishCollisionExited.Invoke(Engine::Ref<Engine::Collider2D>(&other));
}

}  // namespace Kiro::Pickup

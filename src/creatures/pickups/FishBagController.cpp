/*
 * Turns one touch into a series of timed routines, one per fish, plus one that releases the bag.
 * All of them run on the bag itself, so the bag must outlive the last fish; until then it is only
 * hidden and its collider switched off. The typed data reference they share is refreshed on
 * enabling and by DataUpdated.
 */
#include "creatures/pickups/FishBagController.h"

#include <cmath>
#include <numbers>

#include "creatures/pickups/FishData.h"
#include "creatures/pickups/PickupData.h"
#include "engine/physics/Collider2D.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(FishBagController, "Kiro.Pickup.FishBagController");

namespace {
constexpr float FishInterval = 0.05f;   // seconds between the fish of a burst
constexpr float LabelRadius = 1.5f;     // world units from the bag
constexpr float ReleasePerFish = 0.2f;  // seconds the bag stays, per fish
}  // namespace

void FishBagController::DataUpdated() {
    fishBagData = Engine::Ref<FishBagData>(dynamic_cast<FishBagData*>(Data.Get()));
}

void FishBagController::OnEnable() {
    PickupController::OnEnable();
    DataUpdated();
    // The touch switches the collider off, so a bag that is enabled again needs it back on.
    if (Coll()) Coll()->SetEnabled(true);
}

void FishBagController::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    if (!fishBagData) return;
    SpawnPickupEffect();
    for (int i = 0; i < fishBagData->amount; ++i) StartRoutine(SpawnFish(i));
    // Keeps a second contact from starting another burst while the hidden bag waits for its
    // release.
    if (Coll()) Coll()->SetEnabled(false);
    if (GeoObj()) GeoObj()->SetActive(false);
    // For 8 fish the last one comes at 7 * 0.05 = 0.35 s and the release at 1.6 s.
    StartRoutine(ReleaseAfter(static_cast<float>(fishBagData->amount) * ReleasePerFish));
}

Engine::Routine FishBagController::SpawnFish(int index) {
    co_await Engine::Wait{FishInterval * static_cast<float>(index)};
    if (!fishBagData) co_return;
    // Never divides by zero, since this routine is started only for an index below amount. With 8
    // fish, index 2 gives 90 degrees and the direction (-1, 0), left of the bag.
    const float degrees = 360.0f / static_cast<float>(fishBagData->amount) * static_cast<float>(index);
    // The up axis turned counter-clockwise.
    const float r = degrees * std::numbers::pi_v<float> / 180;
    const glm::vec2 dir(-std::sin(r), std::cos(r));
    PlaySfx(fishBagData->sfxPickup);
    const int shown = fishBagData->fishType ? fishBagData->fishType->pickupValue : 0;
    SpawnScoreEffect(object().Position() + glm::vec3(dir * LabelRadius, 0), {}, shown);
    GiveIngredient();
}

void FishBagController::SpawnScoreEffect(glm::vec3 spawnPos, Engine::Ref<Engine::Object> transToFollow,
                                         int value) {
    PickupController::SpawnScoreEffect(spawnPos, transToFollow, value);
}

Engine::Routine FishBagController::ReleaseAfter(float seconds) {
    co_await Engine::Wait{seconds};
    ReleaseSelf();
}

}  // namespace Kiro::Pickup

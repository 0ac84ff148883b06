/*
 * Prepares a flying fish for its states and pays out its first catch. At the end of the enabling
 * frame it records the start position and then switches on the state machine; a touch plays the
 * sound, reports the ingredient, spawns the effects and raises FishPicked, leaving the fish in
 * place.
 */
#include "creatures/pickups/FlyingFishController.h"

#include "core/fsm/FSM_StateManager.h"
#include "creatures/pickups/PickupData.h"
#include "creatures/pickups/PickupMagnetAttractor.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(FlyingFishController, "Kiro.Pickup.FlyingFishController");

void FlyingFishController::Describe(Engine::Fields& fields) {
    PickupController::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Optional(FIELD(mainAnim));
    fields.Optional(FIELD(geoTrans));
    fields.Optional(FIELD(glowObj));
    fields.Required(FIELD(attractorCtrl));
    fields.State(FIELD(isPicked));
}

void FlyingFishController::OnEnable() {
    PickupController::OnEnable();
    isPicked = false;
    StartRoutine(StartMachine());
}

Engine::Routine FlyingFishController::StartMachine() {
    co_await Engine::EndOfFrame{};
    // Read after the wait, so a position set during the enabling frame is included, and before the
    // machine starts, so its states find it ready.
    spawnPos = object().Position();
    if (!fsm) co_return;
    fsm->object().SetActive(true);
    fsm->SetEnabled(true);
}

void FlyingFishController::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    auto* data = PickupDataOrNull();
    if (!data || isPicked) return;
    isPicked = true;
    PlaySfx(data->pickupSfx);
    GiveIngredient();
    SpawnPickupEffect();
    SpawnScoreEffect(object().Position(), Engine::Ref<Engine::Object>(&object()), data->pickupValue);
    FishPicked.Invoke();
}

}  // namespace Kiro::Pickup

/*
 * Holds the boat's anchors, services and state machine, and offers the boat's states the
 * operations they share. Initialize stores the level and the wave and then switches the machine
 * on; the states read both through the accessors and take their height from GetWaveTopPos. Contact
 * with the rider passes from the collider through OnPlayerEntered to PlayerTouchedBoat, which the
 * pick-up state listens to.
 */
#include "rider/boat/BoatController.h"

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "rider/boat/State_Boat.h"
#include "rider/player/PlayerCollider.h"
#include "world/level/LevelController.h"
#include "world/wave/IWave.h"

namespace Kiro::Boat {

REGISTER_COMPONENT(BoatController, "Kiro.Boat.BoatController");

using Locator = ZUB::Common::ServiceLocator::ServiceLocator;

void BoatPositions::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(spawnPos));
    fields.Required(FIELD(dropOffPos));
    fields.Required(FIELD(idlePos));
    fields.Required(FIELD(pickupPos));
    fields.Optional(FIELD(ammoPackStartPos));
}

void BoatController::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(fsm));
    fields.Optional(FIELD(mainAnim));
    fields.Optional(FIELD(easeInCurve));
    fields.Required(FIELD(playerSpawnPos));
    fields.Optional(FIELD(yWaveOffset));
    fields.Required(FIELD(boatPositions));
    fields.Optional(FIELD(confettiPos));
    fields.Optional(FIELD(confettiFx));
    fields.Optional(FIELD(playerColl));
}

void BoatController::OnCreate() { eventCtrl = Locator::Find<Events::IEvent>(); }

void BoatController::OnEnable() {
    if (playerColl) playerColl->PlayerEntered.Subscribe(this, &BoatController::OnPlayerEntered);
}

void BoatController::OnDisable() {
    if (playerColl) playerColl->PlayerEntered.Unsubscribe(this, &BoatController::OnPlayerEntered);
}

// Level and wave are stored before the machine is switched on, because the states read them from
// here: State_Boat_Init creates the rider through the level as soon as it is activated.
void BoatController::Initialize(Engine::Ref<Level::LevelController> level) {
    levelCtrl = level;
    waveCtrl = Locator::Find<Wave::IWave>();
    if (!fsm) return;
    fsm->SetEnabled(true);
    fsm->object().SetActive(true);
}

void BoatController::CollectPlayer() {
    if (fsm) fsm->ChangeState<State_Boat_PickupPlayer>();
}

// With a wave height of 3 and the default offset of -1 the boat sits at y 2. Without a wave
// service the height counts as 0.
glm::vec3 BoatController::GetWaveTopPos() const {
    const glm::vec3 p = object().Position();
    const float height = waveCtrl ? waveCtrl->GetWaveHeightAtPos(p.x) : 0;
    return {p.x, height + yWaveOffset, p.z};
}

void BoatController::SpawnConfetti() {
    if (!confettiFx.IsValid() || !confettiPos) return;
    Engine::Placement placement;
    // Parented to the level, the effect does not move along with the boat.
    if (levelCtrl) placement.parent = Engine::Ref<Engine::Object>(&levelCtrl->object());
    placement.position = confettiPos->Position();
    Engine::Assets::Get().Instantiate(confettiFx, placement);
}

void BoatController::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    // Touches in other states are dropped, for instance while the rider still stands on the deck
    // at the start.
    if (fsm && fsm->currentState.As<State_Boat_PickupPlayer>()) PlayerTouchedBoat.Invoke();
}

}  // namespace Kiro::Boat

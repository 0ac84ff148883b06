/*
 * Sets up a booster in two stages: once the frame of enabling ends, a routine fills in the
 * multiplier label and switches on the state machine, and later a touch runs the base reaction,
 * plays the sound and raises PickedUp. The touch leaves the object alive, so listeners of PickedUp
 * can still work with it.
 */
#include "creatures/pickups/BoosterPickupController.h"

#include "core/fsm/FSM_StateManager.h"
#include "creatures/pickups/PickupData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/render/text/TextRenderer.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(BoosterPickupController, "Kiro.Pickup.BoosterPickupController");

void BoosterPickupController::Describe(Engine::Fields& fields) {
    PickupController::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Optional(FIELD(mainAnim));
    fields.Optional(FIELD(currentBoosterType));
    fields.Optional(FIELD(multiplierText));
}

void BoosterPickupController::OnEnable() {
    PickupController::OnEnable();
    StartRoutine(StartMachine());
}

Engine::Routine BoosterPickupController::StartMachine() {
    co_await Engine::EndOfFrame{};
    if (currentBoosterType == Meta::BoosterType::Multiplier && multiplierText) {
        multiplierText->object().SetActive(true);
        multiplierText->text = "2X";
    }
    // Checked after the label step, so a multiplier without a state machine still shows its text.
    if (!fsm) co_return;
    fsm->object().SetActive(true);
    fsm->SetEnabled(true);
}

void BoosterPickupController::OnPlayerEntered(Engine::Ref<Player::IPlayer> player) {
    PickupController::OnPlayerEntered(player);
    // Missing data only silences the sound; PickedUp is raised either way.
    if (auto* data = PickupDataOrNull()) PlaySfx(data->pickupSfx);
    PickedUp.Invoke();
}

}  // namespace Kiro::Pickup

/*
 * Runs the chest row: gives the slot containers their link back to the row, has them rebuild from
 * the saved records, fades the row through one canvas group and drives one looping cooking sound.
 * Whether a chest is cooking is not stored here; it is read from the state machines of the slot
 * views below this object. The sound does have its own flag, which keeps repeated requests from
 * restarting it.
 */
#include "meta/chests/ChestScreenController.h"

#include "core/audio/AudioController.h"
#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "meta/chests/ChestSelectedPopup.h"
#include "meta/chests/ChestSlotContainer.h"
#include "meta/chests/ChestSlotView.h"
#include "meta/chests/State_Chest.h"
#include "meta/economy/MetaData.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(ChestScreenController, "Kiro.Meta.ChestScreenController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void ChestScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(chestPrefab));
    fields.Required(FIELD(canvasGroup));
    fields.Required(FIELD(allChestSlots));
    fields.Required(FIELD(chestPopupCtrl));
    fields.Required(FIELD(selectChestContainer));
    fields.Optional(FIELD(audioCtrl));
    fields.State("Data", metaData);
    fields.Computed("HasCookingChest", [this] { return HasCookingChest(); });
}

void ChestScreenController::OnCreate() {
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
}

void ChestScreenController::Initialize(MetaData& data) {
    metaData = data;
    for (auto& slot : allChestSlots) {
        if (!slot) continue;
        // The link has to be in place before Refresh, which fetches the meta data through it.
        // Unassigned entries in the list are passed over.
        slot->ChestScreenCtrl = *this;
        slot->Refresh();
    }
}

void ChestScreenController::Show() {
    if (!canvasGroup) return;
    // An earlier fade may still be running; left alive, it would go on changing the same alpha
    // against the new one.
    Engine::Tween::Kill(*canvasGroup);
    Engine::Fade::Alpha(*canvasGroup, 1, 1);
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
}

void ChestScreenController::Hide() {
    if (!canvasGroup) return;
    Engine::Tween::Kill(*canvasGroup);
    Engine::Fade::Alpha(*canvasGroup, 0, 0.25f);
    // Input is cut at once, not when the fade ends, so a half-faded row takes no taps.
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
}

void ChestScreenController::PlayBentoCookingAudio(bool play) {
    if (!audioCtrl) return;
    if (!play) {
        audioCtrl->Stop();
        isCookingPlaying = false;
        return;
    }
    // The cheap flag is tested before the walk over the slot views. The flag goes up only once the
    // loop has really been started, so a request made while nothing cooks can be repeated later.
    if (isCookingPlaying || !HasCookingChest() || !sfxCtrl || !sfxCtrl->Data()) return;
    audioCtrl->Play(&sfxCtrl->Data()->sfxBentoCooking, true);
    isCookingPlaying = true;
}

bool ChestScreenController::HasCookingChest() const {
    if (!metaData || metaData->allSavedChestSlots.empty()) return false;
    for (auto* chest : object().GetComponentsInChildren<ChestSlotView>(true)) {
        // A refreshed slot keeps its old view until the end of the frame, and that view may still
        // be in its countdown state. Counting it would report a chest that has just been removed.
        if (chest->object().IsBeingDestroyed()) continue;
        auto fsm = chest->Fsm();
        if (fsm && fsm->currentState && dynamic_cast<State_Chest_Countdown*>(fsm->currentState.Get()))
            return true;
    }
    return false;
}

}  // namespace Kiro::Meta

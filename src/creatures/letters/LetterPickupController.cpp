/*
 * Keeps a pickup's text in step with the word service and turns a touch into a taken letter. While
 * enabled it listens to the event hub, so a letter reported by one pickup, or by the service
 * itself, refreshes the others too. A touch reports the letter first and then raises PickedUp,
 * which moves the state machine on to the fade.
 */
#include "creatures/letters/LetterPickupController.h"

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/services/ServiceLocator.h"
#include "creatures/letters/IWordsCollector.h"
#include "creatures/pickups/PickupData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/render/text/TextRenderer.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(LetterPickupController, "Kiro.Pickup.LetterPickupController");

void LetterPickupController::Describe(Engine::Fields& fields) {
    PickupController::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Optional(FIELD(mainAnim));
    fields.Required(FIELD(letterText));
}

void LetterPickupController::OnCreate() {
    PickupController::OnCreate();
    wordCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Word::IWordsCollector>();
}

void LetterPickupController::OnEnable() {
    PickupController::OnEnable();
    StartRoutine(StartMachine());
    // HideAtEndOfFrame may have switched the geometry off during an earlier use, and RefreshLetter
    // never switches it back on.
    if (GeoObj()) GeoObj()->SetActive(true);
    if (EventCtrl())
        EventCtrl()->PlayerPickedLetter().Subscribe(this, &LetterPickupController::OnLetterPicked);
}

void LetterPickupController::OnDisable() {
    PickupController::OnDisable();
    if (EventCtrl())
        EventCtrl()->PlayerPickedLetter().Unsubscribe(this, &LetterPickupController::OnLetterPicked);
}

Engine::Routine LetterPickupController::StartMachine() {
    // Lets the rest of the frame finish before the letter is first read and the states begin.
    co_await Engine::EndOfFrame{};
    RefreshLetter();
    if (!fsm) co_return;
    fsm->object().SetActive(true);
    fsm->SetEnabled(true);
}

void LetterPickupController::OnLetterPicked(char) { RefreshLetter(); }

void LetterPickupController::SetTextOpacity(float alpha) {
    if (!letterText) return;
    letterText->style.color.a = alpha;
    letterText->style.outlineColor.a = alpha;
}

void LetterPickupController::RefreshLetter() {
    const std::string letter = wordCtrl ? wordCtrl->GetCurrentLetter() : std::string();
    // Empty means the word is complete, or that there is no word service; either way the pickup
    // hides.
    if (letter.empty()) {
        StartRoutine(HideAtEndOfFrame());
        return;
    }
    // Together with the scale reset below, this undoes the taken state, which leaves the text
    // transparent and at twice its size.
    SetTextOpacity(1);
    if (!letterText) return;
    letterText->text = letter;
    letterText->object().SetLocalScale(glm::vec3(1));
}

Engine::Routine LetterPickupController::HideAtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    if (GeoObj()) GeoObj()->SetActive(false);
}

void LetterPickupController::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    // With the word complete there is nothing left to take.
    if (!wordCtrl || wordCtrl->GetCurrentLetter().empty() || !letterText || letterText->text.empty()) return;
    if (auto* data = PickupDataOrNull()) PlaySfx(data->pickupSfx);
    SpawnPickupEffect();
    // The letter goes by value, so a refresh of this text during the call cannot alter what is
    // reported.
    wordCtrl->PlayerPickedLetter(letterText->text[0]);
    PickedUp.Invoke();
}

}  // namespace Kiro::Pickup

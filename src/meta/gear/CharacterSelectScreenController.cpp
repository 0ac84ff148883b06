/*
 * Hands the meta data to a set of character tiles and keeps the choice of character consistent
 * across them. Initialize has to come before SelectCharacter, which does nothing without meta
 * data. A selection changes the flags in the data first, then redraws the tiles, then announces
 * the change.
 */
#include "meta/gear/CharacterSelectScreenController.h"

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/economy/MetaData.h"
#include "meta/gear/CharacterContainerController.h"
#include "meta/gear/CharacterData.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(CharacterSelectScreenController, "Kiro.Meta.CharacterSelectScreenController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void CharacterSelectScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(backButton));
    fields.Required(FIELD(canvasGroup));
    fields.Required(FIELD(allCharacterContainers));
}

void CharacterSelectScreenController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
}

void CharacterSelectScreenController::OnEnable() {
    if (backButton)
        backButton->onClick.Subscribe(this, &CharacterSelectScreenController::OnBackButtonPressed);
}

void CharacterSelectScreenController::OnDisable() {
    if (backButton) backButton->onClick.Clear();
}

void CharacterSelectScreenController::Initialize(MetaData& data) {
    // Stored before the tiles are set up, because each tile asks the screen for Data() while it
    // initialises.
    metaData = data;
    for (auto& tile : allCharacterContainers)
        if (tile) tile->Initialize(*this);
}

void CharacterSelectScreenController::Show() {
    if (canvasGroup) canvasGroup->SetShown(true);
}

void CharacterSelectScreenController::Hide() {
    if (canvasGroup) canvasGroup->SetShown(false);
}

void CharacterSelectScreenController::OnBackButtonPressed() {
    Hide();
    BackButtonPressed.Invoke();
}

void CharacterSelectScreenController::UpdateAll() {
    for (auto& tile : allCharacterContainers)
        if (tile) tile->Refresh();
}

// A null character changes nothing, so the previous selection stays.
void CharacterSelectScreenController::SelectCharacter(Engine::Ref<CharacterData> data) {
    if (!metaData || !data) return;
    // All flags are cleared before one is set, since readers take the first selected character: if
    // the first stayed selected, picking the third would have no effect for them.
    for (auto& character : metaData->allCharacters)
        if (character) character->isSelected = false;
    data->isSelected = true;
    UpdateAll();
    if (eventCtrl) eventCtrl->InvokeCharacterChanged(false);
}

}  // namespace Kiro::Meta

/*
 * Binds a tile to one character of the meta data and gives the tile's states the setters they need
 * to draw it. Initialize looks the character up and starts the state machine; Refresh enters the
 * init state again whenever the look has to be decided anew. The setters tolerate missing widgets,
 * so a tile with only some of them wired still works.
 */
#include "meta/gear/CharacterContainerController.h"

#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/device/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/economy/MetaData.h"
#include "meta/gear/CharacterData.h"
#include "meta/gear/CharacterSelectScreenController.h"
#include "meta/gear/State_CharacterContainer.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(CharacterContainerController, "Kiro.Meta.CharacterContainerController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void CharacterContainerController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(characterNameText));
    fields.Required(FIELD(priceText));
    fields.Required(FIELD(characterImage));
    fields.Optional(FIELD(currencyIcon));
    fields.Required(FIELD(bgImage));
    fields.Optional(FIELD(characterIndex));
    fields.State(FIELD(Data));
}

void CharacterContainerController::OnCreate() {
    Engine::Log::Debug("CharacterContainer {} created", object().Name());
    gameCtrl = ServiceLocator::Find<Game::IGame>();
}

// Data and ScreenCtrl are set before the state machine starts, so they are in place when the init
// state is entered. A tile without an fsm still gets its character and portrait, but no state.
void CharacterContainerController::Initialize(Engine::Ref<CharacterSelectScreenController> screen) {
    Engine::Log::Debug("CharacterContainer {} initialised with character {}", object().Name(),
                       characterIndex);
    ScreenCtrl = screen;
    // The screen's meta data comes first; the game's is the fallback for a tile set up without a
    // screen or with one that has no data yet.
    auto meta = screen && screen->Data() ? screen->Data() : (gameCtrl ? gameCtrl->MetaData() : nullptr);
    Data = nullptr;
    // An index outside the list leaves Data null: with 4 characters, 0 to 3 are valid and 4 finds
    // none. Clearing Data beforehand keeps a repeated Initialize from holding on to the former
    // character.
    if (meta && characterIndex >= 0 && characterIndex < static_cast<int>(meta->allCharacters.size()))
        Data = meta->allCharacters[static_cast<std::size_t>(characterIndex)];
    if (Data) SetCharacterIcon(Data->characterIconRef);
    if (!fsm) return;
    fsm->object().SetActive(true);
    fsm->SetEnabled(true);
    Refresh();
}

void CharacterContainerController::Refresh() {
    if (fsm) fsm->ChangeState<State_CharacterContainer_Init>();
}

// An unset sprite is ignored, so the image keeps the picture it already has.
void CharacterContainerController::SetCharacterIcon(const Engine::Sprite& sprite) {
    if (characterImage && sprite.IsSet()) characterImage->SetSprite(sprite);
}

void CharacterContainerController::SetCurrencyIconFromResult(const Engine::Sprite& sprite) {
    if (currencyIcon && sprite.IsSet()) currencyIcon->SetSprite(sprite);
}

void CharacterContainerController::SetCurrencyIcon(const Engine::Sprite& sprite) {
    SetCurrencyIconFromResult(sprite);
}

void CharacterContainerController::SetBgColor(Engine::Color color) {
    if (bgImage) bgImage->color = color;
}

void CharacterContainerController::ShowCharacterImage(bool show) {
    if (characterImage) characterImage->object().SetActive(show);
}

// The text is written even when the label is to be hidden, so it never holds another character's
// name when it is shown later.
void CharacterContainerController::SetCharacterName(const std::string& name, bool show) {
    if (!characterNameText) return;
    characterNameText->SetText(name);
    characterNameText->object().SetActive(show);
}

void CharacterContainerController::SetPrice(int price) {
    if (priceText) priceText->SetText(std::to_string(price));
}

}  // namespace Kiro::Meta

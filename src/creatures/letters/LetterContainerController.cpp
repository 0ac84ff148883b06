/*
 * Builds the row by clearing the container and adding one icon per letter of the current word,
 * either in one pass or spread over time by a routine. The word service supplies both the word and
 * the letters taken, and the count of taken letters alone decides which icons are active. With no
 * word service the row stays empty.
 */
#include "creatures/letters/LetterContainerController.h"

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "creatures/letters/IWordsCollector.h"
#include "creatures/letters/LetterIconController.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::UI::Letter {

REGISTER_COMPONENT(LetterContainerController, "Kiro.UI.Letter.LetterContainerController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void LetterContainerController::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(letterIconPrefab));
    fields.Required(FIELD(letterContainer));
    fields.Optional(FIELD(rewardText));
}

void LetterContainerController::OnCreate() {
    wordCtrl = ServiceLocator::Find<Word::IWordsCollector>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    overlayUI = ServiceLocator::Find<IOverlayUI>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
}

void LetterContainerController::Clear() {
    if (!letterContainer) return;
    for (auto& child : letterContainer->Children()) child->Destroy();
}

void LetterContainerController::AddIcon(char letter, bool isActive, bool animated) {
    auto icon =
        Engine::Assets::Get().InstantiateNow(letterIconPrefab.Path(), {letterContainer, {}, 0, false});
    if (!icon) return;
    // The icon sets its own look; a template without the icon component is left as it was created.
    if (auto* ctrl = icon->GetComponent<LetterIconController>()) ctrl->Initialize(letter, isActive, animated);
}

void LetterContainerController::Initialize() {
    Clear();
    // Looks again here because the service may not have been found when OnCreate ran.
    if (!wordCtrl) wordCtrl = ServiceLocator::Find<Word::IWordsCollector>();
    if (!wordCtrl) return;
    const std::string word = wordCtrl->GetCurrentWord();
    const auto& collected = wordCtrl->CollectedLetters();
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Letters are taken from the front of the word, so position is enough: with two taken of
        // five, icons 0 and 1 are active and 2 to 4 faint.
        const bool taken = i < collected.size();
        AddIcon(taken ? collected[i] : word[i], taken, false);
    }
}

void LetterContainerController::InitializeAnimated() {
    Clear();
    if (!wordCtrl) wordCtrl = ServiceLocator::Find<Word::IWordsCollector>();
    StartRoutine(Reveal());
}

Engine::Routine LetterContainerController::Reveal() {
    if (!wordCtrl) co_return;
    const std::string word = wordCtrl->GetCurrentWord();
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Read afresh at each step, since the routine runs over many frames and the list can
        // change between them; the word is a copy made at the start.
        const auto& collected = wordCtrl->CollectedLetters();
        const bool taken = i < collected.size();
        // Only taken letters pop in, but the sound below plays for every letter.
        AddIcon(taken ? collected[i] : word[i], taken, taken);
        if (sfxCtrl && sfxCtrl->Data()) sfxCtrl->Play(&sfxCtrl->Data()->sfxResultLetterPop, false, true);
        co_await Engine::Wait{RevealInterval};
    }
    co_await Engine::NextFrame{};
}

}  // namespace Kiro::UI::Letter

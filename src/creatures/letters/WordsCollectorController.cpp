/*
 * Tracks progress through one randomly chosen word with two values that advance together: the
 * index of the next letter and the list of letters taken. Each level load resets both and picks
 * again. Pickups and the debug key both go through PlayerPickedLetter, which updates this state
 * and then tells the event hub.
 */
#include "creatures/letters/WordsCollectorController.h"

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Random.h"

namespace Kiro::Word {

REGISTER_COMPONENT(WordsCollectorController, "Kiro.Word.WordsCollectorController");

void WordsCollectorController::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(allWords));
    fields.State(FIELD(collectedLetters));
    fields.State(FIELD(currentLetterIndex));
    fields.State(FIELD(currentWordIndex));
    fields.Computed("CurrentWord", [this] { return GetCurrentWord(); });
}

void WordsCollectorController::OnCreate() {
    eventCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Events::IEvent>();
}

void WordsCollectorController::OnEnable() {
    if (eventCtrl) eventCtrl->LevelLoaded().Subscribe(this, &WordsCollectorController::OnLevelLoaded);
}

void WordsCollectorController::OnDisable() {
    if (eventCtrl) eventCtrl->LevelLoaded().Unsubscribe(this, &WordsCollectorController::OnLevelLoaded);
}

void WordsCollectorController::OnLevelLoaded(Engine::Ref<Level::ILevel>) { Initialize(); }

void WordsCollectorController::Initialize() {
    currentLetterIndex = 0;
    currentWordIndex = Engine::Random::Range(0, static_cast<int>(allWords.size()));
    collectedLetters.clear();
    // Raised last, so that listeners already read the new word and an empty letter list.
    if (isInitialized.Count() > 0) isInitialized.Invoke();
}

std::string WordsCollectorController::GetCurrentWord() {
    // Covers an empty word list as well: no index is valid then, and the word is empty.
    if (currentWordIndex < 0 || currentWordIndex >= static_cast<int>(allWords.size())) return {};
    return allWords[static_cast<std::size_t>(currentWordIndex)];
}

std::string WordsCollectorController::GetCurrentLetter() {
    const std::string word = GetCurrentWord();
    // In a four-letter word, indices 0 to 3 give a letter; after the fourth pick the index is 4
    // and the result is empty.
    if (currentLetterIndex < 0 || currentLetterIndex >= static_cast<int>(word.size())) return {};
    return word.substr(static_cast<std::size_t>(currentLetterIndex), 1);
}

void WordsCollectorController::PlayerPickedLetter(char letter) {
    // Index and list change before the hub is told, because its listeners call GetCurrentLetter
    // and must get the following letter.
    ++currentLetterIndex;
    collectedLetters.push_back(letter);
    if (eventCtrl) eventCtrl->InvokePlayerPickedLetter(letter);
}

// Compares counts, not the letters themselves; an empty word with nothing taken counts as
// complete.
bool WordsCollectorController::IsCompleted() { return collectedLetters.size() == GetCurrentWord().size(); }

void WordsCollectorController::OnUpdate() {
    if (!Engine::Input::GetKeyDown(Engine::Key::S)) return;
    Engine::Log::Info("currentWord is {}", GetCurrentWord());
    // Once the word is complete there is no letter left to take.
    const std::string letter = GetCurrentLetter();
    // Takes the same path as a real pickup, so the pickups on screen refresh too.
    if (!letter.empty()) PlayerPickedLetter(letter[0]);
}

}  // namespace Kiro::Word

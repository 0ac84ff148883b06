#pragma once
// The title-word service's scene component: a fresh word and an empty letter list at every level load.
// The debug key S takes the next letter while one is left.

#include <string>
#include <vector>

#include "creatures/letters/IWordsCollector.h"
#include "engine/scene/Component.h"

namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Level {
class ILevel;
}

namespace Kiro::Word {

class WordsCollectorController : public Engine::Component, public IWordsCollector {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<>& IsInitialized() override { return isInitialized; }
    const std::vector<char>& CollectedLetters() override { return collectedLetters; }
    void SetCollectedLetters(std::vector<char> letters) { collectedLetters = std::move(letters); }
    void Initialize() override;
    std::string GetCurrentLetter() override;
    std::string GetCurrentWord() override;
    void PlayerPickedLetter(char letter) override;
    bool IsCompleted() override;

    virtual int CurrentLetterIndex() const { return currentLetterIndex; }
    void SetCurrentLetterIndex(int index) { currentLetterIndex = index; }

    /// The title words; one is chosen for each run.
    std::vector<std::string> allWords;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnLevelLoaded(Engine::Ref<Level::ILevel> level);

    Engine::Event<> isInitialized;
    std::vector<char> collectedLetters;
    int currentLetterIndex = 0;  // index in the word of the next letter
    Engine::Ref<Events::IEvent> eventCtrl;
    int currentWordIndex = 0;
};

}  // namespace Kiro::Word

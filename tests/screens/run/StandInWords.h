#pragma once
// The run's title word as the screens see it: a word and the letters collected so far, set by the test.

#include <string>
#include <vector>

#include "creatures/letters/IWordsCollector.h"
#include "engine/scene/Component.h"

namespace Kiro::ScreensTest {

class StandInWords : public Engine::Component, public Word::IWordsCollector {
public:
    Engine::Event<>& IsInitialized() override { return initialized; }
    const std::vector<char>& CollectedLetters() override { return letters; }
    void Initialize() override { initialized.Invoke(); }
    std::string GetCurrentLetter() override { return ""; }
    std::string GetCurrentWord() override { return word; }
    void PlayerPickedLetter(char letter) override { letters.push_back(letter); }
    bool IsCompleted() override { return letters.size() >= word.size(); }

    Engine::Event<> initialized;
    std::vector<char> letters;
    std::string word = "KIRO";
};

}  // namespace Kiro::ScreensTest

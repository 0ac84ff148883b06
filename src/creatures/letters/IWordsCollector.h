#pragma once
// The title-word service: every run spells one word of the title; letter pickups show its next missing
// letter, and each letter taken is reported here, which tells the event hub. The run screens show the
// word's letters from it.

#include <string>
#include <vector>

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"

namespace Kiro::Word {

class IWordsCollector : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Raised after a word has been chosen.
    virtual Engine::Event<>& IsInitialized() = 0;
    /// The letters taken since the word was chosen, in the order taken.
    virtual const std::vector<char>& CollectedLetters() = 0;
    /// Chooses a word at random and forgets the letters taken.
    virtual void Initialize() = 0;
    /// The next letter to collect as a one-letter text; empty once the word is complete.
    virtual std::string GetCurrentLetter() = 0;
    virtual std::string GetCurrentWord() = 0;
    /// Counts a letter as taken (whatever it is) and tells the hub.
    virtual void PlayerPickedLetter(char letter) = 0;
    virtual bool IsCompleted() = 0;
};

}  // namespace Kiro::Word

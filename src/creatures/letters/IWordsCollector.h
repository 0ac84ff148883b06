#pragma once
// The title-word service: the word a run spells and the letters taken so far. Its controller comes with
// the letter pickups; until then start-up files none under this key.

#include <string>
#include <vector>

#include "core/services/IGameService.h"

namespace Kiro::Word {

class IWordsCollector : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The letters taken since the word was chosen, in the order taken.
    virtual const std::vector<char>& CollectedLetters() = 0;
    virtual std::string GetCurrentWord() = 0;
};

}  // namespace Kiro::Word

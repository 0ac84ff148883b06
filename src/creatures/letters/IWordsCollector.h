#pragma once
// The title-word service: the word a run spells and the letters taken so far. Its controller comes with
// the letter pickups; until then start-up files none under this key.

#include "core/services/IGameService.h"

namespace Kiro::Word {

class IWordsCollector : public virtual ZUB::Common::ServiceLocator::IGameService {};

}  // namespace Kiro::Word

#pragma once
// The debug service. Only what the meta layer reads is declared so far; the debug controller completes it.

#include "core/services/IGameService.h"

namespace Kiro::Game {

class IDebug : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// False at start, then the last value raised with `ShowDebugButtons`.
    virtual bool IsShowingDebugButtons() = 0;
};

}  // namespace Kiro::Game

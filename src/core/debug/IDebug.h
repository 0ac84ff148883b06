#pragma once
// The debug service: the debug-mode switch and whether the debug menu shows its debug buttons.

#include "core/services/IGameService.h"

namespace Kiro::Game {

class IDebug : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Set in content; the Init states of the run take their debug paths when it is on.
    virtual bool IsDebugMode() = 0;
    /// False at start, then the last value raised with `ShowDebugButtons`.
    virtual bool IsShowingDebugButtons() = 0;
};

}  // namespace Kiro::Game

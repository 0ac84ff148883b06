#pragma once
// The run's screen hub, as far as the run world calls it.

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"

namespace Kiro::UI {

class IMainUI : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Raised by the play-again button.
    virtual Engine::Event<>& PlayAgainButtonClicked() = 0;
};

}  // namespace Kiro::UI

#pragma once
// The run's screen hub, as far as the run world calls it. The level files it while it is enabled.

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Kiro::Level {
class ILevel;
}

namespace Kiro::UI {

class IMainUI : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Keeps the level for the run screens and switches their state machine on.
    virtual void Initialize(Engine::Ref<Kiro::Level::ILevel> level) = 0;
    /// Ends the run: raises the hub's GoToMetaPressed.
    virtual void InvokeHomeButtonClicked() = 0;
    /// Raised only by an interface button bound to it.
    virtual Engine::Event<>& PlayAgainButtonClicked() = 0;
};

}  // namespace Kiro::UI

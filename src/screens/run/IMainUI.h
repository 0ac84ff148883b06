#pragma once
// The run's screens as the run world sees them; the main screen hub implements it.

#include "core/services/IGameService.h"

namespace Kiro::UI {

class IMainUI : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Ends the run: raises the hub's GoToMetaPressed.
    virtual void InvokeHomeButtonClicked() = 0;
};

}  // namespace Kiro::UI

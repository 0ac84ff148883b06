#pragma once
// The meta screen's root controller, as far as the game flow calls it.

#include "core/services/IGameService.h"

namespace Kiro::Meta {

class IMeta : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Files the meta service, fades the black screen out and starts the meta screens.
    virtual void Initialize() = 0;
};

}  // namespace Kiro::Meta

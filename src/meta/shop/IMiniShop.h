#pragma once
// The mini shop that opens over any screen when a price is short. Its controller comes with the shop
// screens; until then start-up files none under this key.

#include "core/services/IGameService.h"

namespace Kiro::Meta {

class IMiniShop : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// True from its opening to its closing.
    virtual bool IsActive() = 0;
    /// Closes it and gives back the time scale it froze.
    virtual void Hide() = 0;
};

}  // namespace Kiro::Meta

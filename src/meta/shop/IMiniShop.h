#pragma once
// The mini shop that opens over any screen when a price is short. Its controller comes with the shop
// screens; until then start-up files none under this key.

#include "core/services/IGameService.h"

namespace Kiro::Meta {

class IMiniShop : public virtual ZUB::Common::ServiceLocator::IGameService {};

}  // namespace Kiro::Meta

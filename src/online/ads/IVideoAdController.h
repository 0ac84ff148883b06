#pragma once
// Rewarded videos for revives and chest discards. Its controller comes with the offers that show them;
// until then start-up files none under this key.

#include "core/services/IGameService.h"

namespace Kiro::Ad {

class IVideoAdController : public virtual ZUB::Common::ServiceLocator::IGameService {};

}  // namespace Kiro::Ad

#pragma once
// The meta screen hub. Declared bare until the meta screens are built; they complete it.

#include "core/services/IGameService.h"

namespace Kiro::Meta {

class IMetaUI : public virtual ZUB::Common::ServiceLocator::IGameService {};

}  // namespace Kiro::Meta

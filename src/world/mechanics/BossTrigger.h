#pragma once
// The trigger at a boss segment's entrance.

#include "engine/scene/Component.h"

namespace Kiro::Zone {

class BossTrigger : public Engine::Component {};

}  // namespace Kiro::Zone

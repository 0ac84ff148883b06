#pragma once

#include "engine/scene/Component.h"

namespace Kiro::Mechanics {

class TriggerHeadJump : public Engine::Component {};

}  // namespace Kiro::Mechanics

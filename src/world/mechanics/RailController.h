#pragma once

#include "engine/scene/Component.h"

namespace Kiro::Mechanics {

class RailController : public Engine::Component {};

}  // namespace Kiro::Mechanics

#pragma once
// The boat that brings the rider in; the camera follows its position.

#include "engine/scene/Component.h"

namespace Kiro::Boat {

class BoatController : public Engine::Component {};

}  // namespace Kiro::Boat

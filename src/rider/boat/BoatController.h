#pragma once
// The boat that brings the rider into the run.

#include "engine/scene/Component.h"
#include "rider/boat/IBoat.h"

namespace Kiro::Boat {

class BoatController : public Engine::Component, public IBoat {};

}  // namespace Kiro::Boat

#pragma once
// The spawner of the run's high-score markers.

#include "engine/scene/Component.h"

namespace Kiro::Spawner {

class DistanceHighscoreSpawner : public Engine::Component {};

}  // namespace Kiro::Spawner

#pragma once
// A marker of the segment spawner: its x is the line a segment must have passed before the next one is
// placed, its parent the container the segments are created under.

#include "engine/scene/Component.h"

namespace Kiro::Spawner {

class SegmentSpawner : public Engine::Component {};

}  // namespace Kiro::Spawner

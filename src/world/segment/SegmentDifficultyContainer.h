#pragma once
// Marks the object whose children are a segment's difficulty variants, easiest first.

#include "engine/scene/Component.h"

namespace Kiro::Segment {

class SegmentDifficultyContainer : public Engine::Component {};

}  // namespace Kiro::Segment

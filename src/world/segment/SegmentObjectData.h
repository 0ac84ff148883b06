#pragma once
// The data asset of one segment template.

#include "world/level/LevelObjectData.h"

namespace Kiro::Segment {

class SegmentObjectData : public Level::LevelObjectData {
public:
    void Describe(Engine::Fields& fields) override;
    /// Plays this segment alone; an editing command that does nothing in a run.
    void PlayTestThisSegment() {}

    /// The width of the segment's collider, world units; written whenever a segment is bound to it.
    float size = 0;
};

}  // namespace Kiro::Segment

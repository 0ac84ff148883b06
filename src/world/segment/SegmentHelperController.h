#pragma once
// Editing operations on a segment: the segment's own commands forward here, so a tool can run them on
// any segment without owning one.

#include "engine/scene/Ref.h"

namespace Kiro::Segment {

class SegmentController;

class SegmentHelperController {
public:
    /// Gives the segment an empty "EditModeContainer" child, unless it already has an edit-mode container.
    static void CreateEditMode(Engine::Ref<SegmentController> segCtrl);
    /// A segment is always laid out for play; there is nothing to switch.
    static void SwitchToPlayMode(Engine::Ref<SegmentController> /*segCtrl*/) {}
    static void SwitchToEditMode(Engine::Ref<SegmentController> /*segCtrl*/) {}
};

}  // namespace Kiro::Segment

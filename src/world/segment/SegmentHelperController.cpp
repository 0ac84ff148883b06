/*
 * Hangs an edit-mode container under the segment's own object; a null segment or one that already
 * has a container is left untouched.
 */
#include "world/segment/SegmentHelperController.h"

#include "engine/scene/Object.h"
#include "world/segment/SegmentController.h"

namespace Kiro::Segment {

void SegmentHelperController::CreateEditMode(Engine::Ref<SegmentController> segCtrl) {
    if (!segCtrl || segCtrl->editModeContainer) return;
    segCtrl->editModeContainer =
        Engine::Object::Create("EditModeContainer", Engine::Ref<Engine::Object>(&segCtrl->object()));
}

}  // namespace Kiro::Segment

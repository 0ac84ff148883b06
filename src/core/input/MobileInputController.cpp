/*
 * Polls the touches each update, follows the newest finger from press to lift, and passes the
 * outcome to the touch controller as a press, release or swipe. The start position stored at the
 * press is what the lift is measured against.
 */
#include "core/input/MobileInputController.h"

#include <algorithm>
#include <cmath>

#include "core/input/TouchController.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"

namespace QEL::InputDevice {

REGISTER_COMPONENT(MobileInputController, "QEL.InputDevice.MobileInputController");

void MobileInputController::Describe(Engine::Fields& fields) {
    BaseInputController::Describe(fields);
    fields.Optional(FIELD(canSwipe));
    fields.State(FIELD(swipeStartPos));
    fields.State(FIELD(currentSwipeDir));
    fields.State(FIELD(lastFingerId));
}

void MobileInputController::UpdateTouchInput() {
    int count = Engine::Input::TouchCount();
    for (int i = 0; i < count; ++i) {
        Engine::Touch touch = Engine::Input::GetTouch(i);
        if (touch.phase == Engine::TouchPhase::Began) {
            // A second finger takes over tracking, so lifting the first one afterwards raises
            // nothing.
            lastFingerId = touch.fingerId;
            OnBeginDrag(touch.position);
        } else if (touch.phase == Engine::TouchPhase::Ended && touch.fingerId == lastFingerId) {
            OnReleaseDrag(touch.position);
        }
    }
}

void MobileInputController::OnBeginDrag(glm::vec2 inputPos) {
    swipeStartPos = inputPos;
    if (TouchCtrl) TouchCtrl->InvokeHeldDown();
}

void MobileInputController::OnReleaseDrag(glm::vec2 inputPos) {
    currentSwipeDir = inputPos - swipeStartPos;
    // The distance must exceed the tolerance: a drag of (6, 8) is exactly 10 long and counts as a
    // release.
    if (glm::length(currentSwipeDir) > SwipeTolerance && canSwipe) {
        CallSwipe(currentSwipeDir);
        return;
    }
    if (TouchCtrl) TouchCtrl->InvokeTouchReleased();
}

void MobileInputController::CallSwipe(glm::vec2 swipeDir) {
    float length = glm::length(swipeDir);
    glm::vec2 dir = length > 0.00001f ? swipeDir / length : glm::vec2(0);
    const glm::vec2 up(0, 1);
    float lengths = glm::length(dir) * glm::length(up);
    float angle = 0;
    // The clamp keeps rounding from pushing the cosine past 1, where acos gives NaN.
    if (lengths >= 1e-15f)
        angle = std::acos(std::clamp(glm::dot(dir, up) / lengths, -1.0f, 1.0f)) * 57.29578f;
    if (!TouchCtrl) return;
    // Degrees away from straight up: (0, 20) gives 0 and swipes up, (0, -20) gives 180 and swipes
    // down, (20, 0) gives 90 and raises neither.
    if (angle <= 55)
        TouchCtrl->InvokeSwipedUp();
    else if (angle > 145)
        TouchCtrl->InvokeSwipedDown();
}

}  // namespace QEL::InputDevice

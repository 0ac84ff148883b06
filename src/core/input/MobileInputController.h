#pragma once
// The touch reader: every new finger is a press and becomes the tracked one; lifting the tracked finger
// is a release, or a vertical swipe when swiping is on and the finger moved far enough.

#include "core/input/BaseInputController.h"

namespace QEL::InputDevice {

class MobileInputController : public BaseInputController {
public:
    static constexpr float SwipeTolerance = 10;  // screen pixels, strictly more for a swipe

    void Describe(Engine::Fields& fields) override;

    void UpdateTouchInput();
    void OnBeginDrag(glm::vec2 inputPos);
    void OnReleaseDrag(glm::vec2 inputPos);
    void CallSwipe(glm::vec2 swipeDir);

    bool canSwipe = false;

private:
    void OnUpdate() override { UpdateTouchInput(); }

    glm::vec2 swipeStartPos{0};
    glm::vec2 currentSwipeDir{0};
    int lastFingerId = -1;
};

}  // namespace QEL::InputDevice

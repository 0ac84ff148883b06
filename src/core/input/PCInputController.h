#pragma once
// The mouse-and-keyboard reader for desktop: the left button held, or the space bar, is a press.

#include "core/input/BaseInputController.h"

namespace QEL::InputDevice {

class PCInputController : public BaseInputController {
public:
    void UpdateKeyboardInput();

private:
    void OnUpdate() override { UpdateKeyboardInput(); }
};

}  // namespace QEL::InputDevice

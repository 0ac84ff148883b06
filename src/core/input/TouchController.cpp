#include "core/input/TouchController.h"

#include "core/input/MobileInputController.h"
#include "core/input/PCInputController.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace QEL::InputDevice {

REGISTER_COMPONENT(TouchController, "QEL.InputDevice.TouchController");

void TouchController::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(pcInputCtrl));
    fields.Optional(FIELD(mobileInputCtrl));
    fields.State(FIELD(isThumbDown));
    fields.State(FIELD(isEnabled));
}

void TouchController::OnCreate() {
    // Exactly one reader runs: touches on a touch screen, mouse and space bar elsewhere.
    bool touch = Engine::Input::TouchSupported();
    if (pcInputCtrl) pcInputCtrl->object().SetActive(!touch);
    if (mobileInputCtrl) mobileInputCtrl->object().SetActive(touch);
}

void TouchController::OnStart() { isEnabled = true; }

void TouchController::OnDisable() { isThumbDown = false; }

bool TouchController::IsOverInterface() { return Engine::EventSystem::Get().IsPointerOverElement(); }

void TouchController::InvokeHeldDown() {
    if (IsOverInterface() || !isEnabled) return;
    HeldDown.Invoke();
    isThumbDown = true;
}

void TouchController::InvokeTouchReleased() {
    // A release over an element still ends a press that the run took (the guide's blocker may have come
    // up under the finger): else the rider would go on climbing with no finger on the screen.
    if (IsOverInterface() && !isThumbDown) return;
    TouchReleased.Invoke();
    isThumbDown = false;
}

void TouchController::InvokeSwipedUp() {
    if (IsOverInterface()) return;
    SwipedUp.Invoke();
}

void TouchController::InvokeSwipedDown() {
    if (IsOverInterface()) return;
    SwipedDown.Invoke();
}

}  // namespace QEL::InputDevice

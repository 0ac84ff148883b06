#include "core/input/PCInputController.h"

#include "core/input/TouchController.h"
#include "engine/input/Input.h"

namespace QEL::InputDevice {

REGISTER_COMPONENT(PCInputController, "QEL.InputDevice.PCInputController");

void PCInputController::UpdateKeyboardInput() {
    if (!TouchCtrl) return;
    // Held, not went down: the button raises a press every frame it stays down.
    if (Engine::Input::GetMouseButton(0)) TouchCtrl->InvokeHeldDown();
    if (Engine::Input::GetMouseButtonUp(0)) TouchCtrl->InvokeTouchReleased();
    if (Engine::Input::GetKeyDown(Engine::Key::Space)) TouchCtrl->InvokeHeldDown();
    if (Engine::Input::GetKeyUp(Engine::Key::Space)) TouchCtrl->InvokeTouchReleased();
}

}  // namespace QEL::InputDevice

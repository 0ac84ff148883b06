/*
 * Passes a pointer click on to onClick while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

REGISTER_COMPONENT(Button, "Engine.Button");

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace Engine

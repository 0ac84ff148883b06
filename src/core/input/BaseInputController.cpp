/*
 * Caches the parent touch controller and the event system on creation, so a derived reader that
 * overrides OnCreate must call this one to have both.
 */
#include "core/input/BaseInputController.h"

#include "core/input/TouchController.h"
#include "engine/assets/Fields.h"
#include "engine/ui/EventSystem.h"

namespace QEL::InputDevice {

REGISTER_COMPONENT(BaseInputController, "QEL.InputDevice.BaseInputController");

void BaseInputController::Describe(Engine::Fields& fields) { fields.State(FIELD(TouchCtrl)); }

void BaseInputController::OnCreate() {
    TouchCtrl = Engine::Ref<TouchController>(GetComponentInParent<TouchController>());
    eventSys = &Engine::EventSystem::Get();
}

}  // namespace QEL::InputDevice

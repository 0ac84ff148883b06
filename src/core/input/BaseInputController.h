#pragma once
// A reader of the device's input: finds the touch controller above it and feeds it presses and releases.

#include "engine/scene/Component.h"

namespace Engine {
class EventSystem;
}

namespace QEL::InputDevice {

class TouchController;

class BaseInputController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<TouchController> TouchCtrl;

protected:
    void OnCreate() override;

    Engine::EventSystem* eventSys = nullptr;

private:
    void OnUpdate() override {}
};

}  // namespace QEL::InputDevice

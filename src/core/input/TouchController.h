#pragma once
// Turns the readers' presses and releases into the run's four input events and the held flag, dropping
// every press or release that lands on an interface element.

#include "core/input/ITouch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace QEL::InputDevice {

class PCInputController;
class MobileInputController;

class TouchController : public Engine::Component, public ITouch {
public:
    Engine::Event<> HeldDown;
    Engine::Event<> TouchReleased;
    Engine::Event<> SwipedUp;
    Engine::Event<> SwipedDown;

    void Describe(Engine::Fields& fields) override;

    bool IsThumbDown() const override { return isThumbDown; }
    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool enable) { isEnabled = enable; }
    void SetTouchInput(bool enable) { isEnabled = enable; }

    void InvokeHeldDown();
    void InvokeTouchReleased();
    void InvokeSwipedUp();
    void InvokeSwipedDown();

    Engine::Ref<PCInputController> pcInputCtrl;
    Engine::Ref<MobileInputController> mobileInputCtrl;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    static bool IsOverInterface();

    bool isThumbDown = false;
    bool isEnabled = false;
};

}  // namespace QEL::InputDevice

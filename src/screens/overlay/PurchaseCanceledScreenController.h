#pragma once
// The popup that says a purchase was canceled. The overlay opens it by activating its object and its close
// control switches it off; it announces its opening and closing on the event hub.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Kiro::Events {
class IEvent;
}

namespace Kiro::UI {

class PurchaseCanceledScreenController : public Engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::UI

#pragma once
// A close control for a screen that has no close operation of its own: a click on the button switches
// the screen's object off.
//
//     CloseScreenButton: {button: ., screen: ../..}

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
}

namespace Kiro::UI {

class CloseScreenButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Object> screen;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked() { screen->SetActive(false); }
};

}  // namespace Kiro::UI

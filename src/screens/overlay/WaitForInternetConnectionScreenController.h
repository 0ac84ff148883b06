#pragma once
// The screen that asks for a network connection, with a try-again button whose press the game's start-up
// follows.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "screens/overlay/IOverlayUI.h"

namespace Engine {
class Button;
}

namespace Kiro::UI {

class WaitForInternetConnectionScreenController : public Engine::Component, public IWaitForConnectionScreen {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<>& TryAgainPressed() override { return tryAgainPressed; }
    void SetActive(bool active) override { object().SetActive(active); }
    Engine::Ref<Engine::Button> TryAgainBtn() const { return tryAgainBtn; }

    Engine::Ref<Engine::Button> tryAgainBtn;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTryAgainClicked() { tryAgainPressed.Invoke(); }

    Engine::Event<> tryAgainPressed;
};

}  // namespace Kiro::UI

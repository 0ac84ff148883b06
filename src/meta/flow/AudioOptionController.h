#pragma once
// One on/off row of the sound settings (music, or sound effects), shared by the options and the pause
// screens: a button that reports its presses, an ON/OFF label, a mark shown while off and a tinted
// backing behind the row's icon. Whoever owns the row decides what a press changes.

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Kiro::Meta {

class AudioOptionController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The row shows on: the on tint, "ON", the off mark hidden.
    void SetOn();
    /// The row shows off: the off tint, "OFF", the off mark shown.
    void SetOff();

    Engine::Event<> OnOffButtonPressed;

    Engine::Ref<Engine::Button> onOffBtn;
    Engine::Ref<Engine::Text> onOffText;
    Engine::Ref<Engine::Object> onOffObj;
    Engine::Ref<Engine::Image> musicIconBg;
    Engine::Color onColor{1, 1, 1, 1};
    Engine::Color offColor{1, 1, 1, 1};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClicked() { OnOffButtonPressed.Invoke(); }
};

}  // namespace Kiro::Meta

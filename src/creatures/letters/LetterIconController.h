#pragma once
// One letter of the title word on the pause and result screens: full opacity once taken, faint before;
// a letter revealed on the result screen pops in.

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Kiro::UI::Letter {

class LetterIconController : public Engine::Component {
public:
    static constexpr float InactiveAlpha = 0.2f;
    static constexpr float PopScale = 1.5f;
    static constexpr float PopTime = 0.3f;  // seconds

    void Describe(Engine::Fields& fields) override;
    void Initialize(char letter, bool isActive, bool animated);

private:
    Engine::Ref<Engine::Text> letterText;
    Engine::Ref<Engine::Image> frameBgImg, frameImg;
    Engine::Ref<Engine::Object> popEffectObj;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

}  // namespace Kiro::UI::Letter

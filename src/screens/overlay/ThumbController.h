#pragma once
// The pointing thumb of the tutorials, placed on the overlay at a fraction of the reference screen.
// Its fades run in real time: the tutorials that show it freeze the game.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Kiro::UI {

class ThumbController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Places the thumb at (x, y) of the reference resolution, 0..1 each, and fades it in over 0.35 s.
    void Show(glm::vec2 screenPos);
    /// Fades a thumb that is more than half shown out over 0.35 s; one less shown goes at once, so the
    /// thumb always ends hidden, even in the middle of its fade-in.
    void Hide();

    Engine::Ref<Engine::CanvasGroup> thumbCanvas;
    Engine::Ref<Engine::RectTransform> thumbMover;

    static constexpr float FadeSeconds = 0.35f;

private:
    /// The interface canvas above the thumb, found at the first Show.
    Engine::Ref<Engine::Canvas> canvasScaler;
};

}  // namespace Kiro::UI

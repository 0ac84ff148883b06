#pragma once
// The overlay's centred info text: the revive countdown's digits, the level's zone and unlock texts.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Kiro::UI {

class InfoOverlayText : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Fades the text in to `opacity` (0..1) over 0.1 s, holds it `duration` game seconds and fades it
    /// out over 1 s. An earlier text's pending fade-out still runs when its own wait ends.
    void Show(const std::string& text, float duration, float opacity, float fontSize);

    /// The opacity group of the text object (this object).
    Engine::Ref<Engine::CanvasGroup> canvas;
    Engine::Ref<Engine::Text> infoText;

private:
    Engine::Routine ShowText(float duration, float opacity);
};

}  // namespace Kiro::UI

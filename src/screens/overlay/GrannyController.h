#pragma once
// The guide: a character with a speech bubble who slides in from the left or the right edge of the
// screen to explain something, optionally pointing with the thumb and blocking what lies behind her.
// Her slides run in real time, so she also speaks while the game is frozen.

#include <string>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kiro::UI {

class IOverlayUI;

/// The edge the guide enters from.
enum class ScreenSide : int { Left = 0, Right = 1 };
REFLECT_ENUM(ScreenSide, Left, Right)

class GrannyController : public Engine::Component {
public:
    using ScreenSide = UI::ScreenSide;

    void Describe(Engine::Fields& fields) override;

    /// Sets the speech, places and sizes the bubble (canvas units), switches the blocker and shows the
    /// thumb at `thumbScreenPos` (a fraction of the reference screen) or hides it. A guide that is not
    /// showing yet slides in from `side`; one that is stays where she is, and `side` only decides where
    /// the next Hide slides to.
    void Show(const std::string& text, ScreenSide side, glm::vec2 thumbScreenPos, bool showThumb,
              bool showBlockerObj, float speechBubbleHeightPos, float speechBubbleHeight,
              float speechBubbleWidth);
    /// Hides the thumb and the bubble and slides out to the current side; also when not showing.
    void Hide();

    bool IsShowing() const { return isShowing; }
    ScreenSide CurrentSide() const { return currentSide; }

    Engine::Ref<Engine::Text> mainText;
    /// What slides: the character with her bubble.
    Engine::Ref<Engine::RectTransform> moverTrans;
    Engine::Ref<Engine::RectTransform> moveInTargetRight;
    Engine::Ref<Engine::RectTransform> moveOutTargetRight;
    Engine::Ref<Engine::RectTransform> moveInTargetLeft;
    Engine::Ref<Engine::RectTransform> moveOutTargetLeft;
    /// The bubble's opacity group; its rectangle is the one placed and sized.
    Engine::Ref<Engine::CanvasGroup> speechBubbleCanvas;
    Engine::Ref<Engine::Object> blockerObj;

    static constexpr float SlideSeconds = 0.4f;  // real time

private:
    void FetchOverlay();
    Engine::RectTransform& MoveInTarget(ScreenSide side) const;
    Engine::RectTransform& MoveOutTarget(ScreenSide side) const;
    void OnSlidInEnd();
    void OnSlidOutEnd();

    bool isShowing = false;
    ScreenSide currentSide = ScreenSide::Right;
    Engine::Ref<IOverlayUI> overlayUI;
};

}  // namespace Kiro::UI

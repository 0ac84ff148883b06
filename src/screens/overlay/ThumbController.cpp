/*
 * Places the thumb and fades it through one canvas group; Show and Hide each kill the running
 * tween first, so the latest call decides the alpha.
 */
#include "screens/overlay/ThumbController.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "engine/ui/RectTransform.h"

namespace Kiro::UI {

REGISTER_COMPONENT(ThumbController, "Kiro.UI.ThumbController");

void ThumbController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(thumbCanvas));
    fields.Required(FIELD(thumbMover));
    fields.State(FIELD(canvasScaler));
}

void ThumbController::Show(glm::vec2 screenPos) {
    if (!canvasScaler) canvasScaler = GetComponentInParent<Engine::Canvas>();
    // 1920 by 1080 applies when no canvas is found above the thumb. A screenPos of (0.5, 0.25)
    // then becomes the anchored position (960, 270).
    const glm::vec2 reference = canvasScaler ? canvasScaler->referenceResolution : glm::vec2(1920, 1080);
    thumbMover->SetAnchoredPosition(screenPos * reference);
    Engine::Tween::Kill(*thumbCanvas);
    thumbCanvas->alpha = 0;
    Engine::Fade::Alpha(*thumbCanvas, 1, FadeSeconds).Unscaled();
}

void ThumbController::Hide() {
    // A fade-in under way ends here, whatever it had reached.
    Engine::Tween::Kill(*thumbCanvas);
    // An alpha of exactly 0.5 takes the immediate branch.
    if (thumbCanvas->alpha > 0.5f)
        Engine::Fade::Alpha(*thumbCanvas, 0, FadeSeconds).Unscaled();
    else
        thumbCanvas->alpha = 0;
}

}  // namespace Kiro::UI

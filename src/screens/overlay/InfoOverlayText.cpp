/*
 * Fades a canvas group in, holds it and fades it out: Show prepares the text and starts ShowText,
 * which does the timing.
 */
#include "screens/overlay/InfoOverlayText.h"

#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Text.h"

namespace Kiro::UI {

REGISTER_COMPONENT(InfoOverlayText, "Kiro.UI.InfoOverlayText");

void InfoOverlayText::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(canvas));
    fields.Required(FIELD(infoText));
}

void InfoOverlayText::Show(const std::string& text, float duration, float opacity, float fontSize) {
    // Cleared before the object goes active, so the new text never shows at the opacity the last
    // one had reached.
    canvas->alpha = 0;
    canvas->object().SetActive(true);
    infoText->SetText(text);
    infoText->SetFontSize(fontSize);
    StartRoutine(ShowText(duration, opacity));
}

Engine::Routine InfoOverlayText::ShowText(float duration, float opacity) {
    Engine::Tween::Kill(*canvas);
    co_await Engine::Fade::Alpha(*canvas, opacity, 0.1f);
    co_await Engine::Wait(duration);
    // Not awaited: the routine ends as the fade-out begins, and nothing here switches the object
    // off afterwards.
    Engine::Fade::Alpha(*canvas, 0, 1.0f);
}

}  // namespace Kiro::UI

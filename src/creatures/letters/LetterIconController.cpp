/*
 * Dresses a freshly created icon in one Initialize call: text, opacity, then the optional pop.
 * Each reference is checked before use, so an icon lacking one of them still shows the rest.
 */
#include "creatures/letters/LetterIconController.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kiro::UI::Letter {

REGISTER_COMPONENT(LetterIconController, "Kiro.UI.Letter.LetterIconController");

void LetterIconController::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(letterText));
    fields.Optional(FIELD(frameBgImg));
    fields.Optional(FIELD(frameImg));
    fields.Optional(FIELD(popEffectObj));
    fields.Required(FIELD(canvasGroup));
}

void LetterIconController::Initialize(char letter, bool isActive, bool animated) {
    if (letterText) letterText->SetText(std::string(1, letter));
    if (canvasGroup) canvasGroup->alpha = isActive ? 1 : InactiveAlpha;
    // A still icon keeps the scale it already has.
    if (!animated) return;
    if (popEffectObj) popEffectObj->SetActive(true);
    // The tween starts from this enlarged scale, so the icon shrinks from 1.5 to 1 in 0.3 s.
    object().SetLocalScale(glm::vec3(PopScale));
    Engine::Tween::Scale(object(), 1.0f, PopTime);
}

}  // namespace Kiro::UI::Letter

/*
 * Switches a card between its locked and unlocked looks and fills in its name and picture. Both
 * state methods set the padlock object and then hand their own three colours to Tint, so the two
 * looks cover the same parts.
 */
#include "meta/progression/UnlockLevelElementController.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(UnlockLevelElementController, "Kiro.Meta.UnlockLevelElementController");

// The six colours are optional and have defaults in the class; only the icon and the name text are
// required.
void UnlockLevelElementController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(bgImage));
    fields.Required(FIELD(mainIcon));
    fields.Required(FIELD(mainNameText));
    fields.Optional(FIELD(lockedContainerObj));
    fields.Optional(FIELD(lockedBGColor));
    fields.Optional(FIELD(lockedTextColor));
    fields.Optional(FIELD(lockedMainIconColor));
    fields.Optional(FIELD(unlockedBGColor));
    fields.Optional(FIELD(unlockedTextColor));
    fields.Optional(FIELD(unlockedMainIconColor));
}

// Each part is checked by itself, so a card without a background still gets its icon and text
// coloured.
void UnlockLevelElementController::Tint(Engine::Color bg, Engine::Color text, Engine::Color icon) {
    if (mainIcon) mainIcon->color = icon;
    if (mainNameText) mainNameText->color = text;
    if (bgImage) bgImage->color = bg;
}

void UnlockLevelElementController::SetToLocked() {
    if (lockedContainerObj) lockedContainerObj->SetActive(true);
    Tint(lockedBGColor, lockedTextColor, lockedMainIconColor);
}

void UnlockLevelElementController::SetToUnlocked() {
    if (lockedContainerObj) lockedContainerObj->SetActive(false);
    Tint(unlockedBGColor, unlockedTextColor, unlockedMainIconColor);
}

// Touches neither the colours nor the padlock, so it can run before or after a change of lock
// state.
void UnlockLevelElementController::SetNameAndIcon(const std::string& name, const Engine::Sprite& icon) {
    if (mainNameText) mainNameText->SetText(name);
    if (mainIcon) mainIcon->SetSprite(icon);
}

}  // namespace Kiro::Meta

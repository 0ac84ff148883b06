/*
 * On entry, passes the text, duration and opacity to the overlay together with a font size fixed
 * in code. The player argument is unused, and without an overlay the entry has no effect.
 */
#include "world/mechanics/TriggerPlayerOverlayText.h"

#include "engine/assets/Fields.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Level {

REGISTER_COMPONENT(TriggerPlayerOverlayText, "Kiro.Level.TriggerPlayerOverlayText");

namespace {
constexpr float FontSize = 70;
}

void TriggerPlayerOverlayText::Describe(Engine::Fields& fields) {
    TriggerPlayerBase::Describe(fields);
    fields.Optional(FIELD(overlayText));
    fields.Optional(FIELD(showForSeconds));
    fields.Optional(FIELD(opacity));
}

void TriggerPlayerOverlayText::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    if (OverlayUI) OverlayUI->ShowOverlayInfo(overlayText, showForSeconds, opacity, FontSize);
}

}  // namespace Kiro::Level

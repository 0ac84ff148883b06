/*
 * Entering shows the thumb hint at screenPos and leaving hides it. Both calls reach the thumb
 * controller afresh through the overlay, so either one does nothing while the overlay or the
 * controller is missing.
 */
#include "world/mechanics/TriggerPlayerShowThumb.h"

#include "engine/assets/Fields.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Level {

REGISTER_COMPONENT(TriggerPlayerShowThumb, "Kiro.Level.TriggerPlayerShowThumb");

void TriggerPlayerShowThumb::Describe(Engine::Fields& fields) {
    TriggerPlayerBase::Describe(fields);
    fields.Optional(FIELD(screenPos));
}

void TriggerPlayerShowThumb::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    if (auto* thumb = OverlayUI ? OverlayUI->ThumbCtrl() : nullptr) thumb->Show(screenPos);
}

void TriggerPlayerShowThumb::OnPlayerExited(Engine::Ref<Player::IPlayer>) {
    if (auto* thumb = OverlayUI ? OverlayUI->ThumbCtrl() : nullptr) thumb->Hide();
}

}  // namespace Kiro::Level

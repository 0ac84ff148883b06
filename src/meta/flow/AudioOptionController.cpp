/*
 * Paints one sound row and passes its presses on: a click reaches OnButtonClicked, which raises
 * OnOffButtonPressed. The row stores no on/off value, so a press alone changes nothing on it until
 * SetOn or SetOff is called.
 */
#include "meta/flow/AudioOptionController.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(AudioOptionController, "Kiro.Meta.AudioOptionController");

void AudioOptionController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(onOffBtn));
    fields.Required(FIELD(onOffText));
    fields.Required(FIELD(onOffObj));
    fields.Required(FIELD(musicIconBg));
    fields.Optional(FIELD(onColor));
    fields.Optional(FIELD(offColor));
}

void AudioOptionController::SetOn() {
    musicIconBg->color = onColor;
    onOffText->SetText("ON");
    onOffObj->SetActive(false);
}

void AudioOptionController::SetOff() {
    musicIconBg->color = offColor;
    onOffText->SetText("OFF");
    onOffObj->SetActive(true);
}

void AudioOptionController::OnEnable() {
    onOffBtn->onClick.Subscribe(this, &AudioOptionController::OnButtonClicked);
}

void AudioOptionController::OnDisable() {
    // Pairs with the subscription in OnEnable, which is made anew at every enable. An empty button
    // reference is skipped.
    if (onOffBtn) onOffBtn->onClick.Clear();
}

}  // namespace Kiro::Meta

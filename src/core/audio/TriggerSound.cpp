/*
 * Plays a catalogue sound when a button is clicked or a toggle is switched on. Both components
 * fetch the sound service on creation, attach to their control's event while enabled, and pass
 * their configured sound to the shared base, which looks it up and plays it. Without the service
 * or the control they do nothing.
 */
#include "core/audio/TriggerSound.h"

#include "core/audio/ServiceFetch.h"
#include "core/audio/SfxData.h"

namespace Kiro::Audio {

using namespace Engine;

void TriggerSoundBase::OnCreate() { SfxCtrl = FetchService<ISfx>(); }

// The result points into the catalogue object and is no copy, so it must not be used after that
// object is gone.
const AudioData* TriggerSoundBase::GetClickSound(ClickSound clickSound) const {
    if (!SfxCtrl) return nullptr;
    Ref<SfxData> data = SfxCtrl->Data();
    if (!data) return nullptr;
    switch (clickSound) {
        case ClickSound::Ok:
            return &data->sfxOkButton;
        case ClickSound::Cancel:
            return &data->sfxCancelButton;
        case ClickSound::Back:
            return &data->sfxBackButton;
        case ClickSound::Buy:
            return &data->sfxBuyButton;
        case ClickSound::Toggle:
            return &data->sfxGearsTogglePressed;
    }
    // A number that matches no enumerator, such as 7, skips the switch and ends here.
    return nullptr;
}

void TriggerSoundBase::PlayClick(ClickSound clickSound) const {
    // A missing catalogue still reaches Play as nullptr; only a missing service stops the call
    // here.
    if (SfxCtrl) SfxCtrl->Play(GetClickSound(clickSound), false, true);
}

void TriggerSoundOnButtonClick::Describe(Fields& fields) { fields.Optional(FIELD(clickSound)); }

void TriggerSoundOnButtonClick::OnCreate() {
    TriggerSoundBase::OnCreate();
    button = object().GetComponent<Button>();
}

void TriggerSoundOnButtonClick::OnEnable() {
    if (button) button->onClick.Subscribe(this, &TriggerSoundOnButtonClick::OnClick);
}

void TriggerSoundOnButtonClick::OnDisable() {
    if (button) button->onClick.Unsubscribe(this, &TriggerSoundOnButtonClick::OnClick);
}

void TriggerSoundOnButtonClick::OnClick() { PlayClick(clickSound); }

void TriggerSoundOnToggle::Describe(Fields& fields) { fields.Optional(FIELD(clickSound)); }

void TriggerSoundOnToggle::OnCreate() {
    TriggerSoundBase::OnCreate();
    toggleButton = object().GetComponent<Toggle>();
}

void TriggerSoundOnToggle::OnEnable() {
    if (toggleButton) toggleButton->onValueChanged.Subscribe(this, &TriggerSoundOnToggle::Arm);
}

void TriggerSoundOnToggle::OnDisable() {
    if (!toggleButton) return;
    toggleButton->onValueChanged.Unsubscribe(this, &TriggerSoundOnToggle::Arm);
    // Either handler may be attached now, depending on whether a change has arrived since
    // enabling, so both are removed.
    toggleButton->onValueChanged.Unsubscribe(this, &TriggerSoundOnToggle::OnChanged);
}

// Plays nothing itself: the first change after each enabling only swaps the handlers, so that
// later changes reach OnChanged.
void TriggerSoundOnToggle::Arm(bool /*isOn*/) {
    toggleButton->onValueChanged.Unsubscribe(this, &TriggerSoundOnToggle::Arm);
    toggleButton->onValueChanged.Subscribe(this, &TriggerSoundOnToggle::OnChanged);
}

void TriggerSoundOnToggle::OnChanged(bool isOn) {
    if (isOn) PlayClick(clickSound);
}

REGISTER_COMPONENT(TriggerSoundBase, "Kiro.Audio.TriggerSoundBase");
REGISTER_COMPONENT(TriggerSoundOnButtonClick, "Kiro.Audio.TriggerSoundOnButtonClick");
REGISTER_COMPONENT(TriggerSoundOnToggle, "Kiro.Audio.TriggerSoundOnToggle");

}  // namespace Kiro::Audio

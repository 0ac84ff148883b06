#pragma once
// Click sounds on interface controls: a catalogue sound for a button's click, or for a toggle switched
// on by the player. The toggle stays silent for the value its screen gives it on opening.
//
//     Button: {}
//     TriggerSoundOnButtonClick: {clickSound: Back}

#include "core/audio/ISfx.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Kiro::Audio {

enum class ClickSound { Ok = 0, Cancel = 1, Back = 2, Buy = 3, Toggle = 4 };
REFLECT_ENUM(ClickSound, Ok = 0, Cancel = 1, Back = 2, Buy = 3, Toggle = 4)

class TriggerSoundBase : public Engine::Component {
public:
    /// The catalogue entry for the sound; nullptr for a value outside the table or without a catalogue.
    const AudioData* GetClickSound(ClickSound clickSound) const;

    Engine::Ref<ISfx> SfxCtrl;

protected:
    void OnCreate() override;
    void PlayClick(ClickSound clickSound) const;
};

class TriggerSoundOnButtonClick : public TriggerSoundBase {
public:
    void Describe(Engine::Fields& fields) override;
    ClickSound clickSound = ClickSound::Ok;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
    Engine::Button* button = nullptr;
};

class TriggerSoundOnToggle : public TriggerSoundBase {
public:
    void Describe(Engine::Fields& fields) override;
    ClickSound clickSound = ClickSound::Toggle;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Arm(bool isOn);
    void OnChanged(bool isOn);
    Engine::Toggle* toggleButton = nullptr;
};

}  // namespace Kiro::Audio

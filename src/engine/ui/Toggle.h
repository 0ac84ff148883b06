#pragma once
// A switch: a click turns it over. Its graphic (a tick) shows while it is on. In a ToggleGroup, turning
// one on turns the others off.
//
//     Toggle: {isOn: true, graphic: Tick, group: ../../Options}

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn = false;
    /// Shown while on.
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

    void Describe(Fields& fields) override;
    bool IsOn() const { return isOn; }
    /// Turns it on or off, telling its group and (with `notify`) onValueChanged.
    void SetIsOn(bool on, bool notify = true);
    /// Moves it to another group (or none).
    void SetGroup(Ref<ToggleGroup> newGroup);

    void OnPointerClick(const PointerEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    friend class ToggleGroup;
    /// Off without asking the group (which is turning another one on).
    void SwitchOff(bool notify);
    void ShowGraphic();
    bool shownOn = false;
    const Graphic* shownGraphic = nullptr;
};

}  // namespace Engine

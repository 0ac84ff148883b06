/*
 * Holds an on/off state and keeps its group and its graphic's alpha in step with it. SetIsOn is
 * the way in for clicks and code; a group answers it by calling SwitchOff on the others.
 * Registration with the group lasts from OnEnable to OnDisable.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

REGISTER_COMPONENT(Toggle, "Engine.Toggle");

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional(FIELD(isOn));
    fields.Optional(FIELD(graphic));
    fields.Optional(FIELD(group));
}

void Toggle::SetIsOn(bool on, bool notify) {
    // An inactive toggle skips the group's rules, as it isn't registered; OnEnable settles things
    // with the group later.
    if (ToggleGroup* g = group.Get(); g && IsActiveAndEnabled()) {
        // The last one on stays on unless the group allows none.
        if (!on && isOn && !g->allowSwitchOff && !g->AnyOtherOn(*this)) return;
        if (on && !isOn) {
            // Set before the group is told, so handlers run by the others' SwitchOff already see
            // this one on. With A on, turning B on fires A's false, then B's true.
            isOn = true;
            g->NotifyToggleOn(*this, notify);
            ShowGraphic();
            if (notify) onValueChanged.Invoke(true);
            return;
        }
    }
    if (on == isOn) return;
    isOn = on;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::SwitchOff(bool notify) {
    isOn = false;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(false);
}

void Toggle::SetGroup(Ref<ToggleGroup> newGroup) {
    // Must come before `group` is replaced, while it still leads to the old group.
    if (ToggleGroup* old = group.Get()) old->Unregister(*this);
    group = newGroup;
    if (ToggleGroup* g = group.Get(); g && IsActiveAndEnabled()) {
        g->Register(*this);
        if (isOn) g->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group.Get()) {
        g->Register(*this);
        // isOn survives being disabled, so a toggle that returns on turns off whichever was on
        // meanwhile.
        if (isOn) g->NotifyToggleOn(*this, true);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group.Get()) g->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::OnUpdate() {
    Selectable::OnUpdate();
    if (shownOn != isOn || shownGraphic != graphic.Get()) ShowGraphic();  // a field was written directly
}

void Toggle::ShowGraphic() {
    shownOn = isOn;
    shownGraphic = graphic.Get();
    if (Graphic* g = graphic.Get()) g->tint.a = isOn ? 1.0f : 0.0f;
}

}  // namespace Engine

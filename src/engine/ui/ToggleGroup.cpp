/*
 * Holds references to the registered toggles and keeps the one-on rule by calling back into them.
 * Toggles add and remove themselves, and report being turned on through NotifyToggleOn. OnStart
 * turns one on if the group needs one and has none.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/Toggle.h"

namespace Engine {

REGISTER_COMPONENT(ToggleGroup, "Engine.ToggleGroup");

void ToggleGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(allowSwitchOff));
}

void ToggleGroup::Register(Toggle& toggle) {
    // Empty references are dropped first so they don't pile up; registering twice keeps one entry.
    std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end()) toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles.begin(), toggles.end(), [](const Ref<Toggle>& t) { return t && t->isOn; });
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    return std::any_of(toggles.begin(), toggles.end(),
                       [&](const Ref<Toggle>& t) { return t && t.Get() != &toggle && t->isOn; });
}

// While NotifyToggleOn is still at work, the new toggle and one not yet switched off can both be
// listed.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (auto& t : toggles)
        if (t && t->isOn) on.push_back(t.Get());
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // A copy: turning one off may run game code that changes the group.
    auto others = toggles;
    for (auto& t : others)
        if (t && t.Get() != &toggle && t->isOn) t->SwitchOff(notify);
}

void ToggleGroup::OnStart() {
    // One on, if none may be off.
    std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t; });
    // The first registered wins. Going through SetIsOn updates its graphic and tells its
    // listeners, which writing isOn would not.
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles.empty()) toggles.front()->SetIsOn(true);
}

}  // namespace Engine

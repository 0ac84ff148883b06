#pragma once
// Keeps at most one of its toggles on, and (unless allowSwitchOff) exactly one once any is.
//
//     ToggleGroup: {allowSwitchOff: false}

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class Toggle;

class ToggleGroup final : public Component {
public:
    /// The toggle that is on may be turned off, leaving none on.
    bool allowSwitchOff = false;

    void Describe(Fields& fields) override;

    bool AnyTogglesOn() const;
    /// The toggles of the group that are on (at most one, once the group has settled).
    std::vector<Toggle*> ActiveToggles() const;

    // Toggles tell their group about themselves.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// Turns every other toggle off.
    void NotifyToggleOn(Toggle& toggle, bool notify);
    bool AnyOtherOn(const Toggle& toggle) const;

private:
    void OnStart() override;
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace Engine

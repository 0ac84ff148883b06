#pragma once
// The gear screen is up: the counters slide in, and its back button leads to the main screen, where the
// counters slide out and back in again.

#include "engine/scene/Routine.h"
#include "meta/flow/State_Meta_Base.h"

namespace Kiro::Meta::Customization {
class CustomizationScreenController;
}

namespace Kiro::Meta {

class State_Meta_Customization : public State_Meta_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    /// The gear screen reached by flying the camera over to the gear view: the chest row fades away, a
    /// swoosh plays, the camera glides for 1.2 s and the screen shows once it has nearly arrived.
    Engine::Routine TransitionToGears();

private:
    Customization::CustomizationScreenController* Screen() const;
    void OnBackButtonPressed();
};

}  // namespace Kiro::Meta

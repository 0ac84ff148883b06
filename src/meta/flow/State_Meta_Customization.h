#pragma once
// The gear screen is up: the counters slide in, and its back button leads to the main screen, where the
// counters slide out and back in again.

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

private:
    Customization::CustomizationScreenController* Screen() const;
    void OnBackButtonPressed();
};

}  // namespace Kiro::Meta

#pragma once
// The options pop-up over the meta screen; its back button returns to the main screen.

#include "meta/flow/State_Meta_Base.h"

namespace Kiro::Meta {

class OptionsScreenController;

class State_Meta_Options : public State_Meta_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    OptionsScreenController* Screen() const;
    void OnBackButtonPressed();
};

}  // namespace Kiro::Meta

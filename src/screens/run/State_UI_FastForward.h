#pragma once
// The fast-forward boost: its panel counts the distance until the boost ends.

#include "screens/run/State_UI_Base.h"

namespace Kiro::UI {

class State_UI_FastForward : public State_UI_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnUpdate() override;
    void OnFastForwardExited();
};

}  // namespace Kiro::UI

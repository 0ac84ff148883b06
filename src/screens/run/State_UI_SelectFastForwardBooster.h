#pragma once
// The run-start booster offer. Its cards and continue button are yet to come; until then the offer goes
// straight on as if continue had been pressed.

#include "screens/run/State_UI_Base.h"

namespace Kiro::UI {

class State_UI_SelectFastForwardBooster : public State_UI_Base {
public:
    void OnActivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnBoosterContinuePressed();
    void OnFastforwardEntered();
};

}  // namespace Kiro::UI

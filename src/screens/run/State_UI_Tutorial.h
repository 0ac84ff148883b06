#pragma once
// The on-wave tutorial: the heads-up display stays hidden until the tutorial is finished.

#include "screens/run/State_UI_Base.h"

namespace Kiro::UI {

class State_UI_Tutorial : public State_UI_Base {
public:
    void OnActivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnWaveTutorialFinished();
};

}  // namespace Kiro::UI

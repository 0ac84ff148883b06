#pragma once
// Riding: the heads-up display fades in, and the pause button and the app going to the background pause.

#include "screens/run/State_UI_Base.h"

namespace Kiro::UI {

class State_UI_KiroingMain : public State_UI_Base {
public:
    void OnActivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnApplicationPause(bool paused) override;
    void OnPauseButtonClicked();
};

}  // namespace Kiro::UI

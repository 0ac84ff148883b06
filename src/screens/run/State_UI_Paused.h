#pragma once
// The pause screen over a frozen run: the music dips, the effects stop, and its close button rides on.

#include "screens/run/State_UI_Base.h"

namespace Kiro::UI {

class State_UI_Paused : public State_UI_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnApplicationPause(bool paused) override;
    void OnPauseCloseButtonPressed();
    void SendResume(const char* source);
};

}  // namespace Kiro::UI

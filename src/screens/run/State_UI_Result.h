#pragma once
// The run is over and no revive is taken: the heads-up display goes, the result screen plays and
// "round_ended" is sent; continue stops the music, fades to black and leaves for the meta screen.

#include "engine/scene/Routine.h"
#include "screens/run/State_UI_Base.h"

namespace Kiro::UI {

class KiroResultScreenController;

class State_UI_Result : public State_UI_Base {
public:
    static constexpr float BlackScreenTime = 1;  // seconds of the black fade, then as many of real time

    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void OnContinueButtonPressed();
    void SendRoundEndAnalyticEvent();

    /// The result screen; found under the run's screens when not set.
    Engine::Ref<KiroResultScreenController> resultScreen;

private:
    Engine::Routine InvokeHomeButtonClickedAfterBlackScreen();
    bool isLeaving = false;
};

}  // namespace Kiro::UI

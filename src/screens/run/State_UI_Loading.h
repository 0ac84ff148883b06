#pragma once
// The run's loading screen, until every level object is in; then black fades in and the run starts.

#include "engine/scene/Routine.h"
#include "screens/run/State_UI_Base.h"

namespace Kiro::UI {

class State_UI_Loading : public State_UI_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnUpdate() override;
    void OnAllObjectsLoaded();
    Engine::Routine FadeOutLoading();
};

}  // namespace Kiro::UI

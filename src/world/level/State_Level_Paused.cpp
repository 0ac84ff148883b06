#include "world/level/State_Level_Paused.h"

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "engine/time/Time.h"
#include "world/level/LevelController.h"
#include "world/level/State_Level_Kiroing.h"

namespace Kiro::Level {

REGISTER_COMPONENT(State_Level_Paused, "Kiro.Level.State_Level_Paused");

void State_Level_Paused::OnActivate() {
    State_Level_Base::OnActivate();
    originalTimeScale = Engine::Time::Scale();
    Engine::Time::SetScale(0);
}

void State_Level_Paused::OnDeactivate() {
    State_Level_Base::OnDeactivate();
    // A run left from the pause screen is being removed: the way home has set time back to 1 already,
    // and the run's own scale must not follow it there.
    if (Ctrl && Ctrl->object().IsBeingDestroyed()) return;
    Engine::Time::SetScale(originalTimeScale);
}

void State_Level_Paused::RegisterEvents() {
    State_Level_Base::RegisterEvents();
    if (EventCtrl) EventCtrl->LevelUnpaused().Subscribe(this, &State_Level_Paused::OnLevelUnpaused);
}

void State_Level_Paused::UnregisterEvents() {
    State_Level_Base::UnregisterEvents();
    if (EventCtrl) EventCtrl->LevelUnpaused().Unsubscribe(this, &State_Level_Paused::OnLevelUnpaused);
}

void State_Level_Paused::OnLevelUnpaused() {
    if (Fsm) Fsm->ChangeState<State_Level_Kiroing>();
}

}  // namespace Kiro::Level

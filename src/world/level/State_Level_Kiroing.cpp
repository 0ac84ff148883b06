/*
 * Advances the run while the rider is alive and the level is not paused. Entry and exit bracket
 * the controller's running flag, and death or pause events hand over to their own states, both of
 * which lead back here.
 */
#include "world/level/State_Level_Kiroing.h"

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "world/level/LevelController.h"
#include "world/level/State_Level_Died.h"
#include "world/level/State_Level_Paused.h"

namespace Kiro::Level {

REGISTER_COMPONENT(State_Level_Kiroing, "Kiro.Level.State_Level_Kiroing");

void State_Level_Kiroing::OnActivate() {
    State_Level_Base::OnActivate();
    if (Ctrl) Ctrl->SetIsLevelRunning(true);
}

void State_Level_Kiroing::OnDeactivate() {
    State_Level_Base::OnDeactivate();
    // Cleared on every exit, so the level counts as not running during death, pause and fast
    // forward alike.
    if (Ctrl) Ctrl->SetIsLevelRunning(false);
}

void State_Level_Kiroing::RegisterEvents() {
    State_Level_Base::RegisterEvents();
    if (!EventCtrl) return;
    EventCtrl->PlayerDied().Subscribe(this, &State_Level_Kiroing::OnPlayerDied);
    EventCtrl->LevelPaused().Subscribe(this, &State_Level_Kiroing::OnLevelPaused);
}

void State_Level_Kiroing::UnregisterEvents() {
    State_Level_Base::UnregisterEvents();
    if (!EventCtrl) return;
    EventCtrl->PlayerDied().Unsubscribe(this, &State_Level_Kiroing::OnPlayerDied);
    EventCtrl->LevelPaused().Unsubscribe(this, &State_Level_Kiroing::OnLevelPaused);
}

void State_Level_Kiroing::OnUpdate() {
    // The factor 1 is the normal pace; fast forward makes the same call with 17 or 45.
    if (Ctrl && !Ctrl->IsBossFight()) Ctrl->UpdateCurrentDistance(1);
}

void State_Level_Kiroing::OnPlayerDied(Engine::Ref<Kiro::Player::IPlayer> /*player*/) {
    if (Fsm) Fsm->ChangeState<State_Level_Died>();
}

void State_Level_Kiroing::OnLevelPaused() {
    if (Fsm) Fsm->ChangeState<State_Level_Paused>();
}

}  // namespace Kiro::Level

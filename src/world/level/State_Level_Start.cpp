/*
 * Puts the level speed at the section's start value, hands the level controller to the boat and
 * announces the start of the level. From then on the state only waits: the mission-started event,
 * heard between RegisterEvents and UnregisterEvents, makes the state machine change to
 * State_Level_Kiroing.
 */
#include "world/level/State_Level_Start.h"

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameplayData.h"
#include "core/helpers/FloatVariable.h"
#include "rider/boat/IBoat.h"
#include "world/level/LevelController.h"
#include "world/level/State_Level_Kiroing.h"

namespace Kiro::Level {

REGISTER_COMPONENT(State_Level_Start, "Kiro.Level.State_Level_Start");

void State_Level_Start::OnActivate() {
    State_Level_Base::OnActivate();
    if (Ctrl) {
        auto speed = Ctrl->CurrentLevelSpeed();
        auto data = Ctrl->Data();
        if (speed && data) speed->value = data->startSpeed;
        if (BoatCtrl) BoatCtrl->Initialize(Ctrl);
    }
    // Comes after the speed and boat setup, so listeners to this event do not see the speed from
    // before it.
    if (EventCtrl) EventCtrl->InvokeLevelStarted();
}

void State_Level_Start::RegisterEvents() {
    State_Level_Base::RegisterEvents();
    if (EventCtrl)
        EventCtrl->LevelMissionStarted().Subscribe(this, &State_Level_Start::OnLevelMissionStarted);
}

void State_Level_Start::UnregisterEvents() {
    State_Level_Base::UnregisterEvents();
    if (EventCtrl)
        EventCtrl->LevelMissionStarted().Unsubscribe(this, &State_Level_Start::OnLevelMissionStarted);
}

void State_Level_Start::OnLevelMissionStarted() {
    if (Fsm) Fsm->ChangeState<State_Level_Kiroing>();
}

}  // namespace Kiro::Level

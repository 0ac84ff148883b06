/*
 * Remembers the level speed on entry, then fades the shared speed variable to 0 in a routine. A
 * revive event ends the state; in a boss fight it first writes the remembered speed back. Leaving
 * by whatever way stops the fade, which would otherwise go on overwriting the speed in the next
 * state.
 */
#include "world/level/State_Level_Died.h"

#include <algorithm>

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/helpers/FloatVariable.h"
#include "engine/time/Time.h"
#include "world/level/LevelController.h"
#include "world/level/State_Level_Kiroing.h"

namespace Kiro::Level {

REGISTER_COMPONENT(State_Level_Died, "Kiro.Level.State_Level_Died");

void State_Level_Died::OnActivate() {
    State_Level_Base::OnActivate();
    auto speed = Ctrl ? Ctrl->CurrentLevelSpeed() : nullptr;
    // Read before the fade starts, since the fade overwrites the same variable.
    speedAtDeath = speed ? speed->value : 0;
    fade = StartRoutine(FadeSpeed());
}

void State_Level_Died::OnDeactivate() {
    State_Level_Base::OnDeactivate();
    fade.Stop();
}

void State_Level_Died::RegisterEvents() {
    State_Level_Base::RegisterEvents();
    if (EventCtrl) EventCtrl->PlayerRevived().Subscribe(this, &State_Level_Died::OnPlayerRevived);
}

void State_Level_Died::UnregisterEvents() {
    State_Level_Base::UnregisterEvents();
    if (EventCtrl) EventCtrl->PlayerRevived().Unsubscribe(this, &State_Level_Died::OnPlayerRevived);
}

void State_Level_Died::OnPlayerRevived() {
    if (Ctrl && Ctrl->IsBossFight())
        if (auto speed = Ctrl->CurrentLevelSpeed()) speed->value = speedAtDeath;
    if (Fsm) Fsm->ChangeState<State_Level_Kiroing>();
}

Engine::Routine State_Level_Died::FadeSpeed() {
    auto speed = Ctrl ? Ctrl->CurrentLevelSpeed() : nullptr;
    if (!speed) co_return;
    const float atDeath = speedAtDeath;
    float progress = 0;
    // The loop ends only once progress has passed 1, and the clamp makes that last write exactly 0
    // rather than negative. With a speed of 10 at death, progress is 0.3 after one second and the
    // speed 7.
    while (progress <= 1) {
        progress += Engine::Time::Delta() * FadeRate;
        speed->value = atDeath * (1 - std::clamp(progress, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Kiro::Level

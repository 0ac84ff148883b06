/*
 * Runs the booster on two timers: a short one that hands out ingredients and a long one that ends
 * the state. The unlock flag picks speed and amount on entry and is read again at the end to
 * decide on the section change. The exit then announces itself, starts the mission and returns to
 * riding, in that order.
 */
#include "world/level/State_Level_FastForward.h"

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/game/GameData.h"
#include "core/game/ILevelCollector.h"
#include "engine/assets/Fields.h"
#include "engine/time/Time.h"
#include "world/level/LevelController.h"
#include "world/level/State_Level_Kiroing.h"

namespace Kiro::Level {

REGISTER_COMPONENT(State_Level_FastForward, "Kiro.Level.State_Level_FastForward");

void State_Level_FastForward::Describe(Engine::Fields& fields) {
    State_Level_Base::Describe(fields);
    fields.State(FIELD(timer));
    fields.State(FIELD(currentSpeedMultiplier));
    fields.State(FIELD(currentIngredientAmount));
    fields.State(FIELD(addIngredientTimer));
}

namespace {
// A missing controller or missing data counts as not unlocked, so the minimum values apply.
bool MaximumUnlocked(const Engine::Ref<Game::GameController>& game) {
    return game && game->data && game->data->isFastForwardMaximumUnlocked;
}
}  // namespace

void State_Level_FastForward::OnActivate() {
    State_Level_Base::OnActivate();
    const bool maximum = MaximumUnlocked(GameCtrl);
    currentSpeedMultiplier = maximum ? MaxSpeedMultiplier : MinSpeedMultiplier;
    currentIngredientAmount = maximum ? MaxIngredientAmount : MinIngredientAmount;
}

void State_Level_FastForward::OnUpdate() {
    const float dt = Engine::Time::Delta();
    addIngredientTimer += dt;
    // At most one batch is added per frame, and the timer restarts from 0 without carrying the
    // excess. With frames of 0.02 s a batch comes every third frame, at 0.06 s.
    if (addIngredientTimer >= IngredientInterval) {
        if (LevelCollector) LevelCollector->AddCollectedIngredient(currentIngredientAmount);
        addIngredientTimer = 0;
    }
    if (Ctrl) Ctrl->UpdateCurrentDistance(currentSpeedMultiplier);

    timer += dt;
    // The frame that reaches the duration has already moved the level and fed the ingredient timer
    // above.
    if (timer < Duration) return;
    if (EventCtrl) EventCtrl->InvokeFastForwardExited();
    if (SfxCtrl) {
        SfxCtrl->Stop(true);
        if (auto catalogue = SfxCtrl->Data())
            SfxCtrl->Play(&catalogue->sfxFastForwardDeactivate, false, true);
    }
    // Comes before the mission event, so that the section has been changed by the time its
    // listeners are called.
    if (Ctrl && MaximumUnlocked(GameCtrl)) Ctrl->GoToNextGameplay();
    if (EventCtrl) EventCtrl->InvokeLevelMissionStarted();
    if (Fsm) Fsm->ChangeState<State_Level_Kiroing>();
}

}  // namespace Kiro::Level

/*
 * Hands the run's data to the systems that need it and then leaves at once for the next state. The
 * order matters: the tutorial section must replace the level data before the spawner reads it, and
 * the state change comes last, when everything is bound.
 */
#include "world/level/State_Level_Init.h"

#include "core/debug/IDebug.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/game/GameData.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "rider/boat/IBoat.h"
#include "world/camera/IMainCamera.h"
#include "world/level/LevelController.h"
#include "world/level/State_Level_Kiroing.h"
#include "world/level/State_Level_Start.h"
#include "world/spawner/GameplaySpawner.h"
#include "world/wave/IWave.h"

namespace Kiro::Level {

REGISTER_COMPONENT(State_Level_Init, "Kiro.Level.State_Level_Init");

namespace {
constexpr int OnWaveTutorialId = 2;
}

void State_Level_Init::OnActivate() {
    State_Level_Base::OnActivate();
    // Without a controller nothing is bound and the machine stays in this state.
    if (!Ctrl) return;
    if (WaveCtrl) WaveCtrl->Initialize(Ctrl->Data());
    if (CamCtrl) CamCtrl->Initialize(Engine::Ref<ILevel>(Ctrl));
    if (GameCtrl && GameCtrl->data && !GameCtrl->data->isOnWaveTutorialPlayed) {
        if (AnalyticsCtrl) AnalyticsCtrl->SendTutorialStartedAnalyticEvent(OnWaveTutorialId);
        // The section index stays: after the tutorial the run goes on with the section it names.
        Ctrl->SetLevelData(GameCtrl->tutorialGameplay);
    }
    // Data() is read afresh here, so the spawner gets the tutorial section if it was just set.
    if (auto spawner = Ctrl->Spawner()) spawner->Initialize(Ctrl->Data());
    if (DebugCtrl && DebugCtrl->IsDebugMode()) {
        // This branch bypasses State_Level_Start, so the boat receives its controller here, before
        // riding begins.
        if (BoatCtrl) BoatCtrl->Initialize(Ctrl);
        if (Fsm) Fsm->ChangeState<State_Level_Kiroing>();
    } else if (Fsm) {
        Fsm->ChangeState<State_Level_Start>();
    }
}

}  // namespace Kiro::Level

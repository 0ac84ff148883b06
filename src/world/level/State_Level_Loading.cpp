#include "world/level/State_Level_Loading.h"

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "engine/device/Log.h"
#include "engine/time/Time.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/run/IMainUI.h"
#include "world/level/LevelController.h"
#include "world/level/LevelLoader.h"
#include "world/level/State_Level_Init.h"

namespace Kiro::Level {

REGISTER_COMPONENT(State_Level_Loading, "Kiro.Level.State_Level_Loading");

void State_Level_Loading::OnActivate() {
    State_Level_Base::OnActivate();
    if (UiCtrl) UiCtrl->Initialize(Engine::Ref<ILevel>(Ctrl));
    StartRoutine(Load());
}

Engine::Routine State_Level_Loading::Load() {
    if (OverlayUICtrl) {
        OverlayUICtrl->SetToBlack();
        OverlayUICtrl->FadeOutBlackScreen(0.5f);
    }
    auto loader = Ctrl ? Ctrl->LevelLoader() : nullptr;
    if (loader) loader->ClearLevel();
    const double started = Engine::Time::RealNow();
    if (loader) {
        std::vector<Engine::Ref<Gameplay::GameplayData>> gameplays;
        if (GameCtrl) gameplays = GameCtrl->Gameplays();
        co_await loader->LoadLevelAssets(gameplays);
        // The rest is parsed on the loader's own time, while the level starts: how many frames the
        // loading screen lasts decides how far the course has scrolled when the rider takes the wave,
        // and when a template is parsed must never change a ride.
        loader->StartRoutine(loader->ParseAhead(std::move(gameplays)));
    }
    Engine::Log::Info("****** Loading level assets took {} seconds", Engine::Time::RealNow() - started);
    if (EventCtrl) EventCtrl->InvokeLevelLoaded(Engine::Ref<ILevel>(Ctrl));
    if (Fsm) Fsm->ChangeState<State_Level_Init>();
}

}  // namespace Kiro::Level

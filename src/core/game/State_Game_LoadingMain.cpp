#include "core/game/State_Game_LoadingMain.h"

#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/game/State_Game_Main.h"
#include "engine/device/Log.h"
#include "meta/flow/IMeta.h"
#include "world/level/ILevel.h"

namespace Kiro::Game {

REGISTER_COMPONENT(State_Game_LoadingMain, "Kiro.Game.State_Game_LoadingMain");

void State_Game_LoadingMain::OnActivate() {
    State_Game_Base::OnActivate();
    if (auto* component = dynamic_cast<Engine::Component*>(FindMeta())) {
        Engine::Log::Info("now releasing meta");
        Engine::Object& root = component->object();
        Engine::Assets::Get().ReleaseInstance(root);
        if (!root.IsBeingDestroyed()) root.Destroy();
    }
    if (!Ctrl) return;
    Ctrl->FreeMemory();
    const int here = entry;
    auto request = Ctrl->LoadLevel(Ctrl->levelPrefab);
    request.OnComplete(this, [this, here, request](const Engine::Ref<Engine::Object>&) {
        if (here == entry && RootArrived(request, "level")) OnLoaded(request.Result());
    });
}

void State_Game_LoadingMain::OnLoaded(const Engine::Ref<Engine::Object>& root) {
    loadedLevelHandle = root;
    StartRoutine(InitializeLate(root));
}

Engine::Routine State_Game_LoadingMain::InitializeLate(Engine::Ref<Engine::Object> root) {
    co_await Engine::EndOfFrame{};
    if (root)
        if (auto* level = root->GetComponentInChildren<Level::ILevel>(true)) level->Initialize();
    if (Fsm) Fsm->ChangeState<State_Game_Main>();
}

void State_Game_LoadingMain::OnDeactivate() { State_Game_Base::OnDeactivate(); }

}  // namespace Kiro::Game

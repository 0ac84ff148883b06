#include "core/game/State_Game_LoadingMain.h"

#include <memory>

#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/game/State_Game_Main.h"
#include "engine/device/Log.h"
#include "engine/render/SpriteLibrary.h"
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
    // The request keeps its callbacks, so this one holds it weakly: a load still pending when the game
    // quits must not keep itself alive.
    std::weak_ptr pending = request.Shared();
    request.OnComplete(this, [this, here, pending](const Engine::Ref<Engine::Object>&) {
        auto state = pending.lock();
        if (!state || here != entry) return;
        const Engine::Request<Engine::Ref<Engine::Object>> done(state);
        if (RootArrived(done, "level")) OnLoaded(done.Result());
    });
}

void State_Game_LoadingMain::OnLoaded(const Engine::Ref<Engine::Object>& root) {
    loadedLevelHandle = root;
    // The screen before was still in the scene when memory was freed; it has gone by now, and the room of
    // the art that only it drew serves this one's.
    if (auto* art = Engine::SpriteLibrary::GetOrNull()) art->FreeUnused();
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

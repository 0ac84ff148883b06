#include "core/game/State_Game_LoadingMeta.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/audio/IMusic.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/game/State_Game_Meta.h"
#include "engine/device/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "world/level/ILevel.h"

namespace Kiro::Game {

REGISTER_COMPONENT(State_Game_LoadingMeta, "Kiro.Game.State_Game_LoadingMeta");

void State_Game_LoadingMeta::OnActivate() {
    State_Game_Base::OnActivate();
    if (auto* component = dynamic_cast<Engine::Component*>(FindLevel())) {
        Engine::Object& root = component->object();
        std::string name = root.Name();
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.find("(clone)") == std::string::npos) {
            root.Destroy();
        } else {
            Engine::Log::Info("Now unloading Level Controller");
            Engine::Assets::Get().ReleaseInstance(root);
        }
    }
    // A run left while paused or under water must not carry its slow time or muffled music to the meta
    // screen.
    Engine::Time::SetScale(1);
    if (MusicCtrl) MusicCtrl->DisableUnderwaterEffect();
    if (!Ctrl) return;
    Ctrl->FreeMemory();
    const int here = entry;
    auto request = Ctrl->LoadLevel(Ctrl->metaPrefab);
    // The request keeps its callbacks, so this one holds it weakly: a load still pending when the game
    // quits must not keep itself alive.
    std::weak_ptr pending = request.Shared();
    request.OnComplete(this, [this, here, pending](const Engine::Ref<Engine::Object>&) {
        auto state = pending.lock();
        if (!state || here != entry) return;
        const Engine::Request<Engine::Ref<Engine::Object>> done(state);
        if (RootArrived(done, "meta screen")) OnLoaded(done.Result());
    });
}

void State_Game_LoadingMeta::OnLoaded(const Engine::Ref<Engine::Object>& root) {
    loadedLevelHandle = root;
    // The screen before was still in the scene when memory was freed; it has gone by now, and the room of
    // the art that only it drew serves this one's.
    if (auto* art = Engine::SpriteLibrary::GetOrNull()) art->FreeUnused();
    StartRoutine(InitializeLate());
}

Engine::Routine State_Game_LoadingMeta::InitializeLate() {
    co_await Engine::EndOfFrame{};
    if (Fsm) Fsm->ChangeState<State_Game_Meta>();
}

void State_Game_LoadingMeta::OnDeactivate() { State_Game_Base::OnDeactivate(); }

}  // namespace Kiro::Game

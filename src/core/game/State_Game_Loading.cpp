#include "core/game/State_Game_Loading.h"

#include "core/assets/AddressableExtension.h"
#include "core/assets/IAddressablesLoad.h"
#include "core/audio/IMusic.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/game/State_Game_LoadingMeta.h"
#include "engine/render/SpriteLibrary.h"
#include "meta/economy/MetaData.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Game {

REGISTER_COMPONENT(State_Game_Loading, "Kiro.Game.State_Game_Loading");

void State_Game_Loading::OnActivate() {
    State_Game_Base::OnActivate();
    if (MusicCtrl && Ctrl && Ctrl->metaData) MusicCtrl->Play(&Ctrl->metaData->metaMusic, true, true, false);
    if (OverlayCtrl) OverlayCtrl->SetToBlack();
    if (!Ctrl) return;
    const int here = entry;
    Ctrl->LoadLevel(Ctrl->loadingScreenPrefab)
        .OnComplete(this, [this, here](const Engine::Ref<Engine::Object>& root) {
            if (here == entry) OnLoaded(root);
        });
}

void State_Game_Loading::OnLoaded(const Engine::Ref<Engine::Object>& root) {
    loadedLevelHandle = root;
    // The splash has gone by now: its art's room in the atlas serves the home screen's.
    if (auto* art = Engine::SpriteLibrary::GetOrNull()) art->FreeUnused();
    if (OverlayCtrl) OverlayCtrl->FadeOutBlackScreen(0.45f);
    StartRoutine(WaitForAssetsToBeLoaded());
}

Engine::Routine State_Game_Loading::WaitForAssetsToBeLoaded() {
    if (AddressablesLoaderCtrl) AddressablesLoaderCtrl->SetPercentageDone(0);
    // The load is held here and left loaded for the next state, which instantiates from it.
    const auto load =
        ZUB_Core::Extensions::AddressableExtension::LoadAssetAsyncIfValid(Ctrl->metaPrefab, nullptr);
    // A load reports only whether it is done, so its fraction is 0 until then.
    auto fraction = [&load] { return load.IsDone() ? 1.0f : 0.0f; };
    while (fraction() <= 0.9f) {
        if (AddressablesLoaderCtrl) AddressablesLoaderCtrl->SetPercentageDone(fraction());
        co_await Engine::NextFrame{};
    }
    co_await Engine::Wait(0.5f);
    if (AddressablesLoaderCtrl) AddressablesLoaderCtrl->SetPercentageDone(1);
    if (OverlayCtrl) OverlayCtrl->FadeInBlackScreen(1.0f);
    co_await Engine::Wait(1.0f);
    if (Fsm) Fsm->ChangeState<State_Game_LoadingMeta>();
}

void State_Game_Loading::OnDeactivate() {
    State_Game_Base::OnDeactivate();
    if (loadedLevelHandle) Engine::Assets::Get().ReleaseInstance(*loadedLevelHandle);
    loadedLevelHandle = nullptr;
}

}  // namespace Kiro::Game

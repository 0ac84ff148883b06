/*
 * Runs the meta screen: it initializes the scene's meta controller, keeps the meta music playing
 * and listens for the request to start a run. That request saves the game and, after a delay,
 * switches to State_Game_LoadingMain.
 */
#include "core/game/State_Game_Meta.h"

#include "core/audio/IMusic.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/game/State_Game_LoadingMain.h"
#include "core/save/ISaveLoad.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/IMeta.h"

namespace Kiro::Game {

REGISTER_COMPONENT(State_Game_Meta, "Kiro.Game.State_Game_Meta");

void State_Game_Meta::OnActivate() {
    metaCtrl = FindMeta();
    // The controller is initialized before the base call registers the events, so no run can be
    // requested through this state earlier.
    if (metaCtrl) metaCtrl->Initialize();
    State_Game_Base::OnActivate();
    if (MusicCtrl && Ctrl && Ctrl->metaData) {
        const Audio::MusicData* music = &Ctrl->metaData->metaMusic;
        // The tracks are compared by address, so music that State_Game_Loading already started
        // from the same metaData plays on instead of restarting.
        if (MusicCtrl->GetCurrentMusicData() != music) MusicCtrl->Play(music, true, true, false);
    }
}

void State_Game_Meta::RegisterEvents() {
    if (EventCtrl) EventCtrl->GoKiroPressed().Subscribe(this, &State_Game_Meta::OnGoKiroPressed);
}

void State_Game_Meta::UnregisterEvents() {
    if (EventCtrl) EventCtrl->GoKiroPressed().Unsubscribe(this, &State_Game_Meta::OnGoKiroPressed);
}

void State_Game_Meta::OnGoKiroPressed() {
    if (SaveLoadCtrl) SaveLoadCtrl->Save();
    StartRoutine(SwitchToLoadingLate());
}

Engine::Routine State_Game_Meta::SwitchToLoadingLate() {
    co_await Engine::Wait(SwitchDelay);
    if (Fsm) Fsm->ChangeState<State_Game_LoadingMain>();
}

void State_Game_Meta::OnDeactivate() {
    State_Game_Base::OnDeactivate();
    // Both currency displays are hidden on the way out, so they do not stay up over the run.
    if (CurrencyCtrl) {
        CurrencyCtrl->HideCurrency(Meta::CurrencyType::Coin);
        CurrencyCtrl->HideCurrency(Meta::CurrencyType::Gem);
    }
}

}  // namespace Kiro::Game

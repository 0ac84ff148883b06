/*
 * Covers a run from its start to the return to the meta screen. Activation reports the round to
 * analytics, counts it and then registers for the event that leaves the run. That event saves the
 * game and starts a delayed switch to State_Game_LoadingMeta, which removes the level.
 */
#include "core/game/State_Game_Main.h"

#include <cstdint>

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/game/GameData.h"
#include "core/game/State_Game_LoadingMeta.h"
#include "core/save/ISaveLoad.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaData.h"
#include "meta/gear/CharacterData.h"
#include "meta/progression/IPlayerXP.h"
#include "meta/progression/PlayerXPData.h"
#include "online/analytics/IFirebaseAnalytics.h"

namespace Kiro::Game {

REGISTER_COMPONENT(State_Game_Main, "Kiro.Game.State_Game_Main");

void State_Game_Main::OnActivate() {
    // The report goes out before the round is counted and before the events are registered. It can
    // use the services already, because they were fetched in OnCreate.
    SendRoundStarted();
    if (Ctrl && Ctrl->data) ++Ctrl->data->numberOfRounds;
    State_Game_Base::OnActivate();
}

void State_Game_Main::SendRoundStarted() {
    if (!AnalyticsCtrl) return;
    using Analytics::AnalyticParam;
    // These zeros are sent as they are when there is no XP service or it has no data; the coin and
    // gem amounts fall back to 0 in the same way.
    int xpMeter = 0, xpLevel = 0;
    if (PlayerXpCtrl)
        if (auto xp = PlayerXpCtrl->Data()) {
            xpMeter = xp->CurrentXP();
            xpLevel = xp->currentLevel;
        }
    std::string character;
    int chestSlot = -1;
    if (Ctrl && Ctrl->metaData) {
        // The first selected character in list order is reported; with none selected the name
        // stays empty.
        for (const auto& c : Ctrl->metaData->allCharacters)
            if (c && c->isSelected) {
                character = c->itemName;
                break;
            }
        // Only whether a slot is free is reported, not which one: an empty slot at index 0 or 3
        // gives 1, and a negative index gives -1.
        chestSlot = Ctrl->metaData->GetEmptyChestIndex() >= 0 ? 1 : -1;
    }
    const int coins = CurrencyCtrl ? CurrencyCtrl->GetAvailableAmount(Meta::CurrencyType::Coin) : 0;
    const int gems = CurrencyCtrl ? CurrencyCtrl->GetAvailableAmount(Meta::CurrencyType::Gem) : 0;
    AnalyticsCtrl->InvokeEvent(Analytics::AnalyticEvent::round_started,
                               {{AnalyticParam::xp_meter, xpMeter},
                                {AnalyticParam::xp_level, xpLevel},
                                {AnalyticParam::character_type, character},
                                {AnalyticParam::coin_meter, coins},
                                {AnalyticParam::gem_meter, gems},
                                {AnalyticParam::bento_slot_available, chestSlot}});
}

void State_Game_Main::RegisterEvents() {
    if (EventCtrl) EventCtrl->GoToMetaPressed().Subscribe(this, &State_Game_Main::OnGoToMetaPressed);
}

void State_Game_Main::UnregisterEvents() {
    if (EventCtrl) EventCtrl->GoToMetaPressed().Unsubscribe(this, &State_Game_Main::OnGoToMetaPressed);
}

void State_Game_Main::OnGoToMetaPressed() {
    // The save is requested before the delay starts, while the level is still in the scene.
    if (SaveLoadCtrl) SaveLoadCtrl->Save();
    StartRoutine(SwitchToLoadingLate());
}

Engine::Routine State_Game_Main::SwitchToLoadingLate() {
    // A wait on game time would not end while a paused run holds the time scale at 0.
    co_await Engine::WaitRealtime(SwitchDelay);
    if (Fsm) Fsm->ChangeState<State_Game_LoadingMeta>();
}

void State_Game_Main::OnDeactivate() { State_Game_Base::OnDeactivate(); }

}  // namespace Kiro::Game

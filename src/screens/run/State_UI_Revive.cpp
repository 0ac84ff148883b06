/*
 * Runs the offer made after a death, from the first countdown to either State_UI_KiroingMain or
 * State_UI_Result. Button presses, ad events and popups mostly set flags, and OnUpdate reads these
 * to hold the countdown, begin an earned revive or end the run. Once a revive is bought, two
 * routines run side by side, one counting down and one waiting for a tap, and the first to finish
 * resumes the ride. The flags belong to a single offer and are reset on each activation.
 */
#include "screens/run/State_UI_Revive.h"

#include <algorithm>
#include <string>

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/shop/IMiniShop.h"
#include "online/ads/IVideoAdController.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/overlay/OutOfCurrencyScreenController.h"
#include "screens/run/MainUIController.h"
#include "screens/run/ReviveScreenController.h"
#include "screens/run/State_UI_GoToMeta.h"
#include "screens/run/State_UI_KiroingMain.h"
#include "screens/run/State_UI_Result.h"

namespace Kiro::UI {

REGISTER_COMPONENT(State_UI_Revive, "Kiro.UI.State_UI_Revive");

using Analytics::AnalyticParam;
using Meta::CurrencyType;
using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
// Gives a pointer into the game data's own list, not a copy, or null when the game, its data or
// the offers are missing. A non-null result has at least one entry, so callers may use size - 1 as
// the last index.
const std::vector<Game::ReviveData>* Offers(const Engine::Ref<Game::IGame>& game) {
    if (!game || !game->Data() || game->Data()->allReviveData.empty()) return nullptr;
    return &game->Data()->allReviveData;
}
}  // namespace

void State_UI_Revive::OnActivate() {
    // Fetched before the base activation, because RegisterEvents subscribes to the ad events only
    // if adCtrl is set.
    adCtrl = ServiceLocator::Find<Ad::IVideoAdController>();
    State_UI_Base::OnActivate();
    countdownTimer = TotalCountdownTime;
    // The same state can be entered again after a later death, so nothing of the previous offer
    // may remain.
    isLoadingMeta = isPaused = isAdRewardEarned = isReviving = isWatchingAd = false;
    const auto* offers = Offers(GameCtrl);
    // Without an offer there is nothing to buy: the run ends.
    if (!offers) {
        ShowResult();
        return;
    }
    const int last = static_cast<int>(offers->size()) - 1;
    // Each revive already taken moves to the next offer, and the last one repeats. With three
    // offers, counts 0, 1 and 2 pick those indexes, and a count of 5 still picks 2.
    reviveIndex = std::clamp(LevelCollector ? LevelCollector->ReviveCounter() : 0, 0, last);
    if (Ctrl) Ctrl->ShowReviveScreen(true, OfferType());
    if (CurrencyCtrl) CurrencyCtrl->ShowCurrency(CurrencyType::Gem);
    // Kept for the whole offer, so the price shown, the price charged and the price reported are
    // the same.
    cost = (*offers)[static_cast<std::size_t>(reviveIndex)].cost;
    if (Ctrl && Ctrl->ReviveScreenCtrl()) {
        Ctrl->ReviveScreenCtrl()->SetGemsText(cost);
        Ctrl->ReviveScreenCtrl()->UpdateCountdownText(countdownTimer);
    }
    SendRevivePopUp();
}

void State_UI_Revive::RegisterEvents() {
    State_UI_Base::RegisterEvents();
    if (auto screen = Ctrl ? Ctrl->ReviveScreenCtrl() : Engine::Ref<ReviveScreenController>()) {
        if (screen->GemBtn()) screen->GemBtn()->onClick.Subscribe(this, &State_UI_Revive::OnGemButtonPressed);
        if (screen->VideoBtn())
            screen->VideoBtn()->onClick.Subscribe(this, &State_UI_Revive::OnVideoButtonPressed);
        if (screen->CloseBtn())
            screen->CloseBtn()->onClick.Subscribe(this, &State_UI_Revive::OnCloseButtonPressed);
    }
    if (auto* popup = OverlayUICtrl ? OverlayUICtrl->OutOfCurrencyScreenCtrl() : nullptr) {
        popup->ScreenOpened.Subscribe(this, &State_UI_Revive::OnPopupOpened);
        popup->ScreenClosed.Subscribe(this, &State_UI_Revive::OnPopupClosed);
        // A purchase is treated like closing the popup: the countdown starts afresh and is no
        // longer held. If both events arrive, the second one repeats the reset.
        popup->CurrencyPurchased.Subscribe(this, &State_UI_Revive::OnPopupClosed);
    }
    if (adCtrl) {
        adCtrl->AdRewardEarned().Subscribe(this, &State_UI_Revive::OnAdRewardEarned);
        adCtrl->AdRewardFailed().Subscribe(this, &State_UI_Revive::OnAdRewardFailed);
        adCtrl->AdRewardClosed().Subscribe(this, &State_UI_Revive::OnAdRewardClosed);
    }
}

void State_UI_Revive::UnregisterEvents() {
    State_UI_Base::UnregisterEvents();
    if (auto screen = Ctrl ? Ctrl->ReviveScreenCtrl() : Engine::Ref<ReviveScreenController>()) {
        // Clear removes every subscriber of these buttons, whereas the popup and the ad
        // controller, used by more than this state, lose only its own handlers.
        for (auto button : {screen->GemBtn(), screen->VideoBtn(), screen->CloseBtn()})
            if (button) button->onClick.Clear();
    }
    if (auto* popup = OverlayUICtrl ? OverlayUICtrl->OutOfCurrencyScreenCtrl() : nullptr) {
        popup->ScreenOpened.Unsubscribe(this, &State_UI_Revive::OnPopupOpened);
        popup->ScreenClosed.Unsubscribe(this, &State_UI_Revive::OnPopupClosed);
        popup->CurrencyPurchased.Unsubscribe(this, &State_UI_Revive::OnPopupClosed);
    }
    if (adCtrl) {
        adCtrl->AdRewardEarned().Unsubscribe(this, &State_UI_Revive::OnAdRewardEarned);
        adCtrl->AdRewardFailed().Unsubscribe(this, &State_UI_Revive::OnAdRewardFailed);
        adCtrl->AdRewardClosed().Unsubscribe(this, &State_UI_Revive::OnAdRewardClosed);
    }
}

void State_UI_Revive::OnDeactivate() {
    State_UI_Base::OnDeactivate();
    // Ends the routine that lost the race between tap and countdown; left running, it could raise
    // the revived event and change state a second time.
    StopAllRoutines();
    // ReviveCountdown has already hidden the offer when a revive was bought. This call covers the
    // exits where the offer is still on screen.
    if (Ctrl) Ctrl->ShowReviveScreen(false, OfferType());
    if (CurrencyCtrl) CurrencyCtrl->HideCurrency(CurrencyType::Gem);
}

Game::ReviveData::ReviveType State_UI_Revive::OfferType() const {
    const auto* offers = Offers(GameCtrl);
    // Needed because the state is also left, through OnDeactivate, when there were no offers at
    // all.
    if (!offers) return Game::ReviveData::ReviveType::GemOnly;
    return (*offers)[static_cast<std::size_t>(
                         std::clamp(reviveIndex, 0, static_cast<int>(offers->size()) - 1))]
        .reviveType;
}

void State_UI_Revive::OnUpdate() {
    // The ad's event merely notes the reward; the revive itself starts here, on the next update.
    if (isWatchingAd && isAdRewardEarned) {
        // Sent before Revive, which adds to the tally, so the event carries the number of revives
        // before this one.
        SendPlayerRevived("Ad");
        isPaused = false;
        Revive();
        isWatchingAd = false;
    }
    // Time stands still while a revive is running, while a popup or video holds the offer, and
    // while the mini shop is open.
    if (isReviving || isPaused || (MiniShopCtrl && MiniShopCtrl->IsActive())) return;
    // The offer ends when the timer reaches 1, not 0, so from 10 it lasts about nine seconds of
    // unheld time. With isLoadingMeta set, the timer only runs down to 0 and ShowResult is not
    // called again.
    if (countdownTimer > 1 || isLoadingMeta) {
        countdownTimer = std::clamp(countdownTimer - Engine::Time::Delta(), 0.0f, 9999.0f);
        if (Ctrl && Ctrl->ReviveScreenCtrl()) Ctrl->ReviveScreenCtrl()->UpdateCountdownText(countdownTimer);
    } else {
        ShowResult();
    }
}

// Once a revive is under way or a video is pending, the offer's buttons do nothing: a second press would
// pay twice for one revive, or start a second revive over the first.
void State_UI_Revive::OnGemButtonPressed() {
    if (isReviving || isWatchingAd || isLoadingMeta) return;
    isPaused = true;
    if (CurrencyCtrl && CurrencyCtrl->HasEnough(cost, CurrencyType::Gem)) {
        // Reported before the gems are taken, since the event works out the balance after the
        // purchase itself.
        SendPlayerRevived("Gem");
        CurrencyCtrl->AddAmount(-cost, CurrencyType::Gem);
        Revive();
        return;
    }
    if (AnalyticsCtrl && CurrencyCtrl)
        AnalyticsCtrl->SendShopOpenAnalyticEvent(Analytics::AnalyticShopSource::revive,
                                                 Analytics::AnalyticShopType::mini,
                                                 CurrencyCtrl->GetAvailableAmount(CurrencyType::Coin),
                                                 CurrencyCtrl->GetAvailableAmount(CurrencyType::Gem));
    // Asks the shop for just the missing gems: a cost of 30 with 12 in hand asks for 18.
    if (MiniShopCtrl && CurrencyCtrl)
        MiniShopCtrl->Show(CurrencyType::Gem, cost - CurrencyCtrl->GetAvailableAmount(CurrencyType::Gem));
    // The hold can be released at once, because OnUpdate also stops the countdown for as long as
    // the mini shop is active.
    isPaused = false;
}

void State_UI_Revive::OnVideoButtonPressed() {
    if (isReviving || isWatchingAd || isLoadingMeta) return;
    isPaused = true;
    // Both flags are set before the video is requested: the ad handlers ignore any news while
    // isWatchingAd is false, and a reward left from before must not count.
    isWatchingAd = true;
    isAdRewardEarned = false;
    if (adCtrl) adCtrl->ShowRewardedAd(Ad::PlacementType::Revive);
}

void State_UI_Revive::OnCloseButtonPressed() {
    if (isReviving || isWatchingAd || isLoadingMeta) return;
    ShowResult();
}

// The video's news counts only while this offer's video is pending: a reward raised twice, or news of a
// video that ended before, changes nothing.
void State_UI_Revive::OnAdRewardEarned() {
    if (!isWatchingAd || isReviving) return;
    isAdRewardEarned = true;
    isPaused = false;
}

void State_UI_Revive::OnAdRewardFailed() {
    // A failure reported after the reward was earned is ignored, so the player keeps the revive.
    // Otherwise the countdown goes on from where it was held.
    if (!isWatchingAd || isReviving || isAdRewardEarned) return;
    isPaused = false;
    isAdRewardEarned = false;
    isWatchingAd = false;
}

void State_UI_Revive::OnAdRewardClosed() {
    // Closing the video after earning the reward changes nothing, as OnUpdate grants the revive.
    // Closing it without a reward brings the offer back with the time that was left.
    if (!isWatchingAd || isReviving || isAdRewardEarned) return;
    isWatchingAd = false;
    isPaused = false;
    if (Ctrl) Ctrl->ShowReviveScreen(true, OfferType());
}

// The out-of-currency popup holds the offer while it is up and gives it its full time back after.
void State_UI_Revive::OnPopupOpened() { isPaused = true; }

void State_UI_Revive::OnPopupClosed() {
    countdownTimer = TotalCountdownTime;
    isPaused = false;
}

void State_UI_Revive::Revive() {
    if (isReviving) return;
    isReviving = true;
    isPaused = false;
    if (LevelCollector) LevelCollector->AddRevive();
    // Both routines lead to the same state. A tap stops the countdown routine itself, and when the
    // countdown ends first, OnDeactivate stops the wait for a tap.
    StartRoutine(CheckPlayerInput());
    StartRoutine(ReviveCountdown());
}

void State_UI_Revive::ShowResult() {
    // Set before the state change, so that the buttons and OnUpdate cannot end the run a second
    // time.
    isLoadingMeta = true;
    if (Fsm) Fsm->ChangeState<State_UI_Result>();
}

Engine::Routine State_UI_Revive::CheckPlayerInput() {
    // The press that bought the revive is not a tap to go on.
    co_await Engine::NextFrame{};
    while (true) {
        if (Engine::Input::GetMouseButtonDown(0)) {
            // Stops ReviveCountdown before the event is raised, so that only one of the two
            // routines reports the revived player.
            StopAllRoutines();
            if (EventCtrl) EventCtrl->InvokePlayerRevived();
            if (Fsm) Fsm->ChangeState<State_UI_KiroingMain>();
            co_return;
        }
        // Checks once per frame; without this wait the loop would never give control back.
        co_await Engine::NextFrame{};
    }
}

Engine::Routine State_UI_Revive::ReviveCountdown() {
    if (EventCtrl) EventCtrl->InvokePlayerReviveCountdownStarted();
    // Hides the offer while this state stays active, since the countdown still has to run here.
    if (Ctrl) Ctrl->ShowReviveScreen(false, OfferType());
    if (CurrencyCtrl) CurrencyCtrl->HideCurrency(CurrencyType::Gem);
    // Shows 3, 2, 1 and 0 for a second each, so the ride resumes after about four seconds without
    // a tap.
    for (int counter = 3; counter >= 0; --counter) co_await ShowOverlayInfo(counter);
    if (EventCtrl) EventCtrl->InvokePlayerRevived();
    if (Fsm) Fsm->ChangeState<State_UI_KiroingMain>();
}

Engine::Routine State_UI_Revive::ShowOverlayInfo(int countdown) {
    if (OverlayUICtrl) OverlayUICtrl->ShowOverlayInfo(std::to_string(countdown), 1, 0.75f, 140);
    co_await Engine::Wait(1);
}

void State_UI_Revive::SendRevivePopUp() {
    if (!AnalyticsCtrl || !LevelCollector || !Ctrl) return;
    // The tally is read through a reference, which the check above allows. The distance is cut to
    // whole metres, 118.7 becoming 118, and the booster choices are sent as 1 or 0.
    const auto& tally = *LevelCollector;
    const int record = Ctrl->GetDistanceRecord();
    AnalyticsCtrl->InvokeEvent(
        Analytics::AnalyticEvent::revive_pop_up,
        {{AnalyticParam::segment_name, tally.CurrentSegment()},
         {AnalyticParam::round_playtime, tally.CurrentPlayTime()},
         {AnalyticParam::bento_meter_count, Ctrl->GetBentoScore()},
         {AnalyticParam::bento_meter_percentage, Ctrl->GetBentoFill()},
         {AnalyticParam::bento_tier, tally.CurrentChestIndex()},
         {AnalyticParam::letters_nomki, Ctrl->GetLetterCount("NOMKI")},
         {AnalyticParam::letters_kiro, Ctrl->GetLetterCount("KIRO")},
         {AnalyticParam::distance, static_cast<int>(tally.TotalDistance())},
         {AnalyticParam::revive_amount, tally.ReviveCounter()},
         {AnalyticParam::booster_fastForward, tally.IsFastForwardBoosterSelected() ? 1 : 0},
         {AnalyticParam::booster_shield, tally.IsShieldBoosterSelected() ? 1 : 0},
         {AnalyticParam::coin_reward, tally.CollectedCoinScore()},
         {AnalyticParam::gem_meter, CurrencyCtrl ? CurrencyCtrl->GetAvailableAmount(CurrencyType::Gem) : 0},
         {AnalyticParam::distanceRecord, record}});
}

// Must be called before the gems are charged and before the revive is counted. With 50 gems and a
// gem revive costing 20, the event gives 50 as the balance and 30 as what remains.
void State_UI_Revive::SendPlayerRevived(const char* reviveType) {
    if (!AnalyticsCtrl || !LevelCollector || !Ctrl) return;
    const auto& tally = *LevelCollector;
    const int gems = CurrencyCtrl ? CurrencyCtrl->GetAvailableAmount(CurrencyType::Gem) : 0;
    const int record = Ctrl->GetDistanceRecord();
    AnalyticsCtrl->InvokeEvent(
        Analytics::AnalyticEvent::player_revived,
        {{AnalyticParam::revive_type, reviveType},
         {AnalyticParam::gem_revive_cost, cost},
         {AnalyticParam::segment_name, tally.CurrentSegment()},
         {AnalyticParam::round_playtime, tally.CurrentPlayTime()},
         {AnalyticParam::bento_meter_count, Ctrl->GetBentoScore()},
         {AnalyticParam::bento_meter_percentage, Ctrl->GetBentoFill()},
         {AnalyticParam::bento_tier, tally.CurrentChestIndex()},
         {AnalyticParam::distance, tally.TotalDistance()},
         {AnalyticParam::letters_nomki, Ctrl->GetLetterCount("NOMKI")},
         {AnalyticParam::letters_kiro, Ctrl->GetLetterCount("KIRO")},
         {AnalyticParam::revive_amount, tally.ReviveCounter()},
         {AnalyticParam::booster_fastForward, tally.IsFastForwardBoosterSelected() ? 1 : 0},
         {AnalyticParam::booster_shield, tally.IsShieldBoosterSelected() ? 1 : 0},
         {AnalyticParam::gem_meter, gems},
         {AnalyticParam::gem_final, gems - cost},
         {AnalyticParam::distanceRecord, record}});
}

}  // namespace Kiro::UI

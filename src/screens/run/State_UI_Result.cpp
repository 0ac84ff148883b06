/*
 * Ends a run: hides the heads-up display, shows the result screen and reports the round once per
 * activation. The screen's continue event is the only way on, and it starts a routine that fades
 * to black before the home event is raised. The result screen may be assigned beforehand or looked
 * up on activation, and every use of it allows for its absence.
 */
#include "screens/run/State_UI_Result.h"

#include "core/audio/IMusic.h"
#include "core/game/GameData.h"
#include "core/game/GameplayData.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/economy/ICurrencyManager.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/run/KiroResultScreenController.h"
#include "screens/run/MainUIController.h"
#include "world/level/ILevel.h"

namespace Kiro::UI {

REGISTER_COMPONENT(State_UI_Result, "Kiro.UI.State_UI_Result");

using Meta::CurrencyType;

void State_UI_Result::Describe(Engine::Fields& fields) {
    State_UI_Base::Describe(fields);
    // Optional, because OnActivate looks the screen up when the field is unset.
    fields.Optional(FIELD(resultScreen));
}

void State_UI_Result::OnActivate() {
    // The lookup comes before the base activation because RegisterEvents subscribes to the
    // continue event only if resultScreen is already set. The controller's own reference is tried
    // first, then a search among its children.
    if (!resultScreen && Ctrl) resultScreen = Ctrl->ResultScreenCtrl();
    if (!resultScreen && Ctrl) resultScreen = Ctrl->GetComponentInChildren<KiroResultScreenController>(true);
    State_UI_Base::OnActivate();
    // A fade-in still running from the run's start would bring the heads-up display back.
    if (Ctrl && Ctrl->MainScreenCanvas()) {
        Engine::Tween::Kill(*Ctrl->MainScreenCanvas());
        Ctrl->MainScreenCanvas()->alpha = 0;
    }
    if (resultScreen) resultScreen->Show();
    SendRoundEndAnalyticEvent();
}

void State_UI_Result::OnDeactivate() { UnregisterEvents(); }

// Only the screen's continue: the dead rider's news, the pause button and the toasts are over.
void State_UI_Result::RegisterEvents() {
    if (resultScreen)
        resultScreen->ContinueButtonPressed.Subscribe(this, &State_UI_Result::OnContinueButtonPressed);
}

void State_UI_Result::UnregisterEvents() {
    State_UI_Base::UnregisterEvents();
    if (resultScreen)
        resultScreen->ContinueButtonPressed.Unsubscribe(this, &State_UI_Result::OnContinueButtonPressed);
}

void State_UI_Result::OnContinueButtonPressed() {
    // The flag stays set once leaving has begun, so further presses during the fade cannot start a
    // second routine and raise the home event twice.
    if (isLeaving) return;
    isLeaving = true;
    if (MusicCtrl && LevelCtrl && LevelCtrl->Data()) MusicCtrl->Stop(&LevelCtrl->Data()->levelAudio, true);
    StartRoutine(InvokeHomeButtonClickedAfterBlackScreen());
}

Engine::Routine State_UI_Result::InvokeHomeButtonClickedAfterBlackScreen() {
    if (OverlayUICtrl) OverlayUICtrl->FadeInBlackScreen(BlackScreenTime);
    // Counts real time, so the wait ends even if the game's time scale is 0.
    co_await Engine::WaitRealtime(BlackScreenTime);
    if (Ctrl) Ctrl->InvokeHomeButtonClicked();
    // Comes last, after the home event has been raised, since this switches off the object that
    // runs the routine.
    object().SetActive(false);
}

void State_UI_Result::SendRoundEndAnalyticEvent() {
    // The round is reported whole or not at all: without the tally or the main controller nothing
    // is sent. Missing game data or currency only turns the values taken from them into 0.
    if (!AnalyticsCtrl || !LevelCollector || !Ctrl) return;
    auto data = GameCtrl ? GameCtrl->Data() : nullptr;
    const float xpPerMeter = data ? data->xpPerMeter : 0;
    // The product is cut, not rounded, and uses the distance before its own cut: 0.5 XP per metre
    // over 101.9 metres gives 50.95, sent as 50, while the distance goes out as 101.
    const int collectedXP = static_cast<int>(xpPerMeter * LevelCollector->TotalDistance());
    const std::string currentSegment = LevelCollector->CurrentSegment();
    const int collectedCoins = LevelCollector->CollectedCoinScore();
    const int currentChestIndex = LevelCollector->CurrentChestIndex();
    const int letterCountNomki = Ctrl->GetLetterCount("NOMKI");
    const int letterCountKiro = Ctrl->GetLetterCount("KIRO");
    const int totalDistance = static_cast<int>(LevelCollector->TotalDistance());
    const int reviveCounter = LevelCollector->ReviveCounter();
    const bool isFastForwardSelected = LevelCollector->IsFastForwardBoosterSelected();
    const bool isShieldSelected = LevelCollector->IsShieldBoosterSelected();
    const int bentoScore = Ctrl->GetBentoScore();
    const float bentoFill = Ctrl->GetBentoFill();
    const int coins = CurrencyCtrl ? CurrencyCtrl->GetAvailableAmount(CurrencyType::Coin) : 0;
    // The run's coins are added to the balance: 200 in the purse and 35 collected are sent as 235.
    // Gems are sent as the plain balance.
    const int totalCoins = coins + collectedCoins;
    const int totalGems = CurrencyCtrl ? CurrencyCtrl->GetAvailableAmount(CurrencyType::Gem) : 0;
    const float roundPlaytime = LevelCollector->CurrentPlayTime();
    const int distanceRecord = Ctrl->GetDistanceRecord();
    AnalyticsCtrl->SendRoundEndAnalyticEvent(collectedXP, currentSegment, collectedCoins, currentChestIndex,
                                             letterCountNomki, letterCountKiro, totalDistance, reviveCounter,
                                             isFastForwardSelected, isShieldSelected, bentoScore, bentoFill,
                                             totalCoins, totalGems, roundPlaytime, distanceRecord);
}

}  // namespace Kiro::UI

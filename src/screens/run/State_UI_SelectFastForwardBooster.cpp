/*
 * Offers the boosters before the ride and then sends the run on to fast forward, the ride or the
 * first tutorial. Players who have not yet played the on-wave tutorial skip the offer and go
 * through the continue handler at once. For the others a routine waits for the player object,
 * fills the booster screen and may play a one-time tutorial with the game frozen. Leaving the
 * state at any point stops that routine and restores the time scale if the tutorial was running.
 */
#include "screens/run/State_UI_SelectFastForwardBooster.h"

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/economy/GameModifierData.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaData.h"
#include "rider/player/IPlayer.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/run/BoosterScreenController.h"
#include "screens/run/MainUIController.h"
#include "screens/run/OnWaveModifierUIController.h"
#include "screens/run/State_UI_FastForward.h"
#include "screens/run/State_UI_KiroingMain.h"
#include "screens/run/State_UI_Tutorial.h"

namespace Kiro::UI {

REGISTER_COMPONENT(State_UI_SelectFastForwardBooster, "Kiro.UI.State_UI_SelectFastForwardBooster");

using Meta::BoosterType;
using Meta::CurrencyType;

namespace {
// The guide's bubble during this tutorial, in canvas units, whatever the steps say.
constexpr float BubbleHeightPos = 286;
constexpr float BubbleHeight = 361.68f;
constexpr float BubbleWidth = 736.6f;
constexpr float StepPause = 0.15f;  // real seconds before a step can be tapped away
}  // namespace

void State_UI_SelectFastForwardBooster::Describe(Engine::Fields& fields) {
    State_UI_Base::Describe(fields);
    // The steps may be left empty; the tutorial then counts as played at once and shows nothing.
    fields.Optional(FIELD(fastForwardTutorialSequence));
}

void State_UI_SelectFastForwardBooster::OnActivate() {
    State_UI_Base::OnActivate();
    auto data = GameCtrl ? GameCtrl->Data() : Engine::Ref<Game::GameData>();
    // Missing game data is treated like an unplayed tutorial, so no boosters are offered in that
    // case either.
    if (!data || !data->isOnWaveTutorialPlayed) {
        OnBoosterContinuePressed();
        return;
    }
    if (Ctrl && Ctrl->StartScreenCanvas()) {
        // State_UI_Init switched this canvas off, so it has to be active before it can be faded
        // in.
        Ctrl->StartScreenCanvas()->object().SetActive(true);
        Ctrl->FadeCanvas(*Ctrl->StartScreenCanvas(), 0, 1, 1);
    }
    if (Ctrl && Ctrl->MainScreenCanvas()) Ctrl->FadeCanvas(*Ctrl->MainScreenCanvas(), 0, 0, 0);
    if (CurrencyCtrl) {
        CurrencyCtrl->ShowCurrency(CurrencyType::Coin);
        CurrencyCtrl->ShowCurrency(CurrencyType::Gem);
    }
    StartRoutine(WaitForPlayerAndCreateBoosters({BoosterType::FastForward, BoosterType::Shield}));
}

void State_UI_SelectFastForwardBooster::RegisterEvents() {
    State_UI_Base::RegisterEvents();
    if (EventCtrl)
        EventCtrl->LevelFastForwardEntered().Subscribe(
            this, &State_UI_SelectFastForwardBooster::OnFastforwardEntered);
    if (Ctrl && Ctrl->BoosterScreenCtrl())
        Ctrl->BoosterScreenCtrl()->BoosterContinuePressed.Subscribe(
            this, &State_UI_SelectFastForwardBooster::OnBoosterContinuePressed);
}

void State_UI_SelectFastForwardBooster::UnregisterEvents() {
    State_UI_Base::UnregisterEvents();
    if (EventCtrl)
        EventCtrl->LevelFastForwardEntered().Unsubscribe(
            this, &State_UI_SelectFastForwardBooster::OnFastforwardEntered);
    if (Ctrl && Ctrl->BoosterScreenCtrl())
        Ctrl->BoosterScreenCtrl()->BoosterContinuePressed.Unsubscribe(
            this, &State_UI_SelectFastForwardBooster::OnBoosterContinuePressed);
}

void State_UI_SelectFastForwardBooster::OnDeactivate() {
    State_UI_Base::OnDeactivate();
    // Stopped before the tutorial is ended, so the routine cannot show another step after the
    // guide has been sent away.
    StopAllRoutines();
    // Left in the middle of the tutorial: nothing else would unfreeze the game or send the guide away.
    if (isTutorialRunning) EndTutorial();
    if (Ctrl && Ctrl->StartScreenCanvas()) Ctrl->StartScreenCanvas()->object().SetActive(false);
    if (CurrencyCtrl) {
        CurrencyCtrl->HideCurrency(CurrencyType::Coin);
        CurrencyCtrl->HideCurrency(CurrencyType::Gem);
    }
    // Started on the way out, whichever state follows, so the banner does not appear over the
    // booster offer.
    StartModifierBanner();
}

void State_UI_SelectFastForwardBooster::StartModifierBanner() {
    auto meta = GameCtrl ? GameCtrl->MetaData() : Engine::Ref<Meta::MetaData>();
    if (!meta || meta->allSavedGameModifiers.empty() || !Ctrl || !Ctrl->ModifierUICtrl()) return;
    // Only the first saved modifier is announced. It is matched by type with the full list to find
    // its data, and if no entry fits, no banner is shown.
    const auto pending = meta->allSavedGameModifiers.front().type;
    for (auto& modifier : meta->allGameModifiers)
        if (modifier && modifier->type == pending) {
            Ctrl->ModifierUICtrl()->Initialize(modifier);
            return;
        }
}

// The list is taken by value on purpose: the routine outlives the call that starts it, and a
// reference to the caller's temporary vector would dangle after the first wait.
Engine::Routine State_UI_SelectFastForwardBooster::WaitForPlayerAndCreateBoosters(
    std::vector<Meta::BoosterType> allBoosterTypes) {
    co_await Engine::Until{[this] { return GameCtrl && GameCtrl->CurrentPlayer(); }};
    if (Ctrl && Ctrl->BoosterScreenCtrl()) Ctrl->BoosterScreenCtrl()->Initialize(allBoosterTypes);
    co_await Engine::WaitRealtime{1};
    auto data = GameCtrl ? GameCtrl->Data() : Engine::Ref<Game::GameData>();
    // The tutorial plays only once the maximum fast forward is unlocked, and not again after it
    // has been completed.
    if (!data || !data->isFastForwardMaximumUnlocked || data->isFastForwardMaximizedTutorialPlayed) co_return;
    // Set before time is frozen, so that OnDeactivate knows it has to unfreeze the game.
    isTutorialRunning = true;
    // From here on scaled time stands still, so waits in the steps must use real time.
    Engine::Time::SetScale(0);
    auto* granny = OverlayUICtrl ? OverlayUICtrl->GrannyCtrl() : nullptr;
    // The loop holds a reference into the sequence across its waits, so the list must not change
    // while the tutorial runs.
    for (const auto& step : fastForwardTutorialSequence) {
        if (granny)
            granny->Show(step.grannyText, ScreenSide::Right, step.thumbPos, step.showThumb, true,
                         BubbleHeightPos, BubbleHeight, BubbleWidth);
        // Keeps the tap that dismissed one step from also dismissing the next.
        co_await Engine::WaitRealtime{StepPause};
        // Steps with another condition do not wait for a tap and give way after the 0.15 second
        // pause.
        if (step.condition == Tutorial::SequenceElement::ConditionType::SimpleClick)
            co_await Engine::Until{[] { return Engine::Input::GetMouseButtonDown(0); }};
    }
    // Marked only after the last step, so a player who leaves halfway sees the tutorial again next
    // time.
    data->isFastForwardMaximizedTutorialPlayed = true;
    EndTutorial();
}

void State_UI_SelectFastForwardBooster::EndTutorial() {
    isTutorialRunning = false;
    Engine::Time::SetScale(1);
    if (auto* granny = OverlayUICtrl ? OverlayUICtrl->GrannyCtrl() : nullptr) granny->Hide();
}

void State_UI_SelectFastForwardBooster::OnBoosterContinuePressed() {
    if (LevelCollector && LevelCollector->IsFastForwardBoosterSelected()) {
        // Only raises the event; the change of state is made by OnFastforwardEntered, which
        // listens for fast forward being entered.
        if (EventCtrl) EventCtrl->InvokeFastForwardEntered();
        return;
    }
    if (EventCtrl) EventCtrl->InvokeLevelMissionStarted();
    // Unknown counts as not played, so without game data the run goes to State_UI_Tutorial.
    const bool tutorialPlayed = GameCtrl && GameCtrl->Data() && GameCtrl->Data()->isOnWaveTutorialPlayed;
    if (!Fsm) return;
    if (tutorialPlayed)
        Fsm->ChangeState<State_UI_KiroingMain>();
    else
        Fsm->ChangeState<State_UI_Tutorial>();
}

void State_UI_SelectFastForwardBooster::OnFastforwardEntered() {
    if (Fsm) Fsm->ChangeState<State_UI_FastForward>();
}

}  // namespace Kiro::UI

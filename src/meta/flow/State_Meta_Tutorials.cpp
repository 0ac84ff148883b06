/*
 * Runs two scripted tutorials as coroutines. On activation each state resets its progress, reports
 * the start and launches Sequence(), which walks a list of steps: ShowStep() displays a step and
 * takes plain clicks, while the sequence itself waits for custom events. Button and screen
 * handlers just set flags, which the coroutine polls, so the flags have to be reset before the
 * routine starts. The first tutorial ends by raising the go event; the chest tutorial hands over
 * to GearHint(), which returns to State_Meta_Main.
 */
#include "meta/flow/State_Meta_Tutorials.h"

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "meta/chests/ChestRewardScreenController.h"
#include "meta/chests/ChestScreenController.h"
#include "meta/chests/ChestSelectedPopup.h"
#include "meta/chests/ChestSlotView.h"
#include "meta/chests/State_Chest.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/CollectedLevelRewardsController.h"
#include "meta/flow/MetaController.h"
#include "meta/flow/MetaTutorialController.h"
#include "meta/flow/MetaUIController.h"
#include "meta/flow/State_Meta_Main.h"
#include "meta/gear/KiroButtonController.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(State_Meta_TutorialKiro, "Kiro.Meta.State_Meta_TutorialKiro");
REGISTER_COMPONENT(State_Meta_TutorialChests, "Kiro.Meta.State_Meta_TutorialChests");

using ZUB::Common::ServiceLocator::ServiceLocator;
using Condition = Tutorial::SequenceElement::ConditionType;

namespace {

constexpr float StepPause = 0.15f;  // real seconds between showing a step and reading its condition

struct Bubble {
    bool heightFromStep;  // else the fixed height
    bool widthFromStep;   // else the fixed width
};

// Looked up on each call and null without an overlay service, so callers test the result.
UI::GrannyController* Granny() {
    auto overlay = ServiceLocator::Find<UI::IOverlayUI>();
    return overlay ? overlay->GrannyCtrl() : nullptr;
}

/// Shows one step with the guide, pauses, and waits for a press when the step asks for one.
Engine::Routine ShowStep(Tutorial::SequenceElement step, Bubble bubble) {
    // The guide is optional: without it nothing is shown, but the pause and the click wait still
    // run.
    if (auto* granny = Granny())
        granny->Show(step.grannyText, UI::ScreenSide::Left, step.thumbPos, step.showThumb, false,
                     step.speechBubbleHeightPos, bubble.heightFromStep ? step.speechBubbleHeight : 361.68f,
                     bubble.widthFromStep ? step.speechBubbleWidth : 736.6f);
    co_await Engine::WaitRealtime(StepPause);
    // Steps with another condition return right after the pause; custom events are awaited by the
    // calling sequence, which owns their flags.
    if (step.condition == Condition::SimpleClick)
        co_await Engine::Until([] { return Engine::Input::GetMouseButtonDown(0); });
}

void HideGranny() {
    if (auto* granny = Granny()) granny->Hide();
}

// Both the condition and the name have to match; a step that carries the name under another
// condition does not count.
bool IsCustom(const Tutorial::SequenceElement& step, std::string_view name) {
    return step.condition == Condition::CustomEvent && step.eventName == name;
}

}  // namespace

// ---- start tutorial

MetaUIController* State_Meta_TutorialKiro::Hub() const { return Ctrl ? Ctrl->MetaUICtrl().Get() : nullptr; }

void State_Meta_TutorialKiro::RegisterEvents() {
    if (auto* hub = Hub(); hub && hub->KiroBtn())
        hub->KiroBtn()->onClick.Subscribe(this, &State_Meta_TutorialKiro::OnKiroButtonPressed);
}

void State_Meta_TutorialKiro::UnregisterEvents() {
    if (auto* hub = Hub(); hub && hub->KiroBtn()) hub->KiroBtn()->onClick.Clear();
}

void State_Meta_TutorialKiro::OnActivate() {
    State_Meta_Base::OnActivate();
    auto* hub = Hub();
    if (hub) hub->ShowMain(false);
    if (MetaUICtrl && MetaUICtrl->ChestScreenCtrl()) MetaUICtrl->ChestScreenCtrl()->Hide();
    // Reset before StartRoutine(), so that a second entry does not start with the press and the
    // position left by the first.
    isKiroButtonPressed = false;
    currentSequenceIndex = 0;
    if (AnalyticsCtrl)
        AnalyticsCtrl->SendTutorialStartedAnalyticEvent(static_cast<int>(MetaTutorialId::Kiro));
    StartRoutine(Sequence());
}

void State_Meta_TutorialKiro::OnDeactivate() {
    State_Meta_Base::OnDeactivate();
    // Set on leaving the state and not at the end of Sequence(), so the tutorial counts as played
    // even if the routine did not run to its end.
    if (GameCtrl && GameCtrl->Data()) GameCtrl->Data()->isMetaKiroTutorialPlayed = true;
    if (AnalyticsCtrl) AnalyticsCtrl->SendTutorialEndedAnalyticEvent(static_cast<int>(MetaTutorialId::Kiro));
}

Engine::Routine State_Meta_TutorialKiro::Sequence() {
    if (MetaUICtrl) {
        MetaUICtrl->ActivateBlockerObj(true, true);
        // Moved to the end of its siblings so that it lies over them while the blocker is up.
        if (auto button = MetaUICtrl->KiroButtonCtrl()) button->object().SetAsLastSibling();
    }
    co_await Engine::Wait(1);
    auto tutorials = Ctrl ? Ctrl->MetaTutorialCtrl() : Engine::Ref<MetaTutorialController>{};
    // This is a copy held by the coroutine, so the step references stay valid across the waits.
    // Without a tutorial controller the list is empty and the routine goes straight on to the
    // closing part, which still raises the go event.
    const auto steps =
        tutorials ? tutorials->metaKiroTutorialSequence : std::vector<Tutorial::SequenceElement>{};
    for (; currentSequenceIndex < static_cast<int>(steps.size()); ++currentSequenceIndex) {
        const auto& step = steps[static_cast<std::size_t>(currentSequenceIndex)];
        if (AnalyticsCtrl)
            AnalyticsCtrl->SendTutorialSegmentAnalyticEvent(currentSequenceIndex,
                                                            static_cast<int>(MetaTutorialId::Kiro));
        co_await ShowStep(step, {false, false});
        // The flag stays set once raised, so a press made during an earlier step lets this wait
        // pass at once.
        if (IsCustom(step, "KiroButton")) co_await Engine::Until([this] { return isKiroButtonPressed; });
    }
    HideGranny();
    co_await Engine::Wait(0.2f);
    // Data stands in only when there is no GameCtrl; a GameCtrl whose MetaData() is null leaves
    // meta null and skips the gameplay setup.
    auto meta = GameCtrl ? GameCtrl->MetaData() : Data;
    if (meta) {
        meta->MarkModifierInPlay();
        if (GameCtrl) GameCtrl->SetGameplay(meta->allEndlessGameplays);
    }
    // The fade is started but not awaited, so the go event follows immediately.
    if (OverlayUICtrl) OverlayUICtrl->FadeInBlackScreen(1);
    if (EventCtrl) EventCtrl->InvokeGoKiroPressed();
}

// ---- chest tutorial

MetaUIController* State_Meta_TutorialChests::Hub() const { return Ctrl ? Ctrl->MetaUICtrl().Get() : nullptr; }

void State_Meta_TutorialChests::OnActivate() {
    State_Meta_Base::OnActivate();
    if (auto* hub = Hub()) hub->ShowMain(false);
    // Kept for the whole tutorial, as both AnchorsToFront() and the gem animation use it.
    rewardCtrl =
        MetaUICtrl ? MetaUICtrl->CollectedLevelRewardsCtrl() : Engine::Ref<CollectedLevelRewardsController>{};
    currentSequenceIndex = 0;
    isChestSelected = false;
    isChestSellNowPressed = false;
    rewardScreenShown = false;
    rewardScreenClosed = false;
    if (auto screen =
            MetaUICtrl ? MetaUICtrl->ChestRewardScreenCtrl() : Engine::Ref<ChestRewardScreenController>{}) {
        // Listened to from activation on, so a reward screen that shows or closes before
        // Sequence() begins to wait for it is still recorded.
        screen->ChestRewardScreenShown.Subscribe(this, &State_Meta_TutorialChests::OnRewardScreenShown);
        screen->ChestRewardScreenClosed.Subscribe(this, &State_Meta_TutorialChests::OnRewardScreenClosed);
    }
    if (AnalyticsCtrl)
        AnalyticsCtrl->SendTutorialStartedAnalyticEvent(static_cast<int>(MetaTutorialId::Chests));
    StartRoutine(Sequence());
}

void State_Meta_TutorialChests::OnDeactivate() {
    State_Meta_Base::OnDeactivate();
    if (auto screen =
            MetaUICtrl ? MetaUICtrl->ChestRewardScreenCtrl() : Engine::Ref<ChestRewardScreenController>{}) {
        screen->ChestRewardScreenShown.Unsubscribe(this, &State_Meta_TutorialChests::OnRewardScreenShown);
        screen->ChestRewardScreenClosed.Unsubscribe(this, &State_Meta_TutorialChests::OnRewardScreenClosed);
    }
    // As in the first tutorial, leaving the state is what marks it played, including the early
    // exits of Sequence().
    if (GameCtrl && GameCtrl->Data()) GameCtrl->Data()->isMetaChestTutorialPlayed = true;
    if (AnalyticsCtrl)
        AnalyticsCtrl->SendTutorialEndedAnalyticEvent(static_cast<int>(MetaTutorialId::Chests));
}

// Another SetAsLastSibling() among the same siblings takes the last place away again, so this is
// called after such moves.
void State_Meta_TutorialChests::AnchorsToFront() {
    if (rewardCtrl) rewardCtrl->object().SetAsLastSibling();
}

// Finds the chest to teach with, takes over its buttons, plays the steps and then waits out the
// reward screen before the gear hint. The chest can vanish during a wait, so chestCtrl is tested
// again after waits that it must survive.
Engine::Routine State_Meta_TutorialChests::Sequence() {
    auto row = MetaUICtrl ? MetaUICtrl->ChestScreenCtrl() : Engine::Ref<ChestScreenController>{};
    auto tutorials = Ctrl ? Ctrl->MetaTutorialCtrl() : Engine::Ref<MetaTutorialController>{};
    // Without the chest row, the step lists or the UI there is nothing to play. The blocker is not
    // up yet, so this exit has none to lower, unlike the one below.
    if (!row || !tutorials || !MetaUICtrl) {
        if (Fsm) Fsm->ChangeState<State_Meta_Main>();
        co_return;
    }
    MetaUICtrl->ActivateBlockerObj(true, true);
    // Read before the row is moved to the end, so that the OpenNow step can put it back: a row at
    // index 2 goes last now and returns to 2 there.
    const int rowIndex = row->object().SiblingIndex();
    row->object().SetAsLastSibling();
    co_await Engine::Wait(0.1f);

    // The tutorial works on the chest that is counting down: the one the run just brought.
    chestCtrl = {};
    for (auto* chest : row->object().GetComponentsInChildren<ChestSlotView>(true)) {
        // A chest on its way out, or one whose state machine has no current state, cannot be
        // worked with.
        if (chest->object().IsBeingDestroyed() || !chest->Fsm() || !chest->Fsm()->currentState) continue;
        // The first usable chest is the fallback. If the first is not counting down and the second
        // is, the second replaces it and ends the search; if none is, the first stays.
        if (!chestCtrl) chestCtrl = *chest;
        if (dynamic_cast<State_Chest_Countdown*>(chest->Fsm()->currentState.Get())) {
            chestCtrl = *chest;
            break;
        }
    }
    auto popup = row->ChestPopupCtrl();
    // No usable chest or no popup: the blocker raised above has to come down before leaving.
    if (!chestCtrl || !popup) {
        MetaUICtrl->ActivateBlockerObj(false, false);
        if (Fsm) Fsm->ChangeState<State_Meta_Main>();
        co_return;
    }
    // Existing listeners are dropped so that presses do only what the current step wants. The
    // chest's own reaction is called by hand in the ChestPress step.
    if (chestCtrl->selectBtn) chestCtrl->selectBtn->onClick.Clear();
    for (auto button : {popup->CloseBtn(), popup->DiscardBtn(), popup->InstantOpenBtn()})
        if (button) button->onClick.Clear();

    const auto steps = tutorials->metaChestTutorialSequence;
    for (; currentSequenceIndex < static_cast<int>(steps.size()); ++currentSequenceIndex) {
        const auto& step = steps[static_cast<std::size_t>(currentSequenceIndex)];
        if (AnalyticsCtrl)
            AnalyticsCtrl->SendTutorialSegmentAnalyticEvent(currentSequenceIndex,
                                                            static_cast<int>(MetaTutorialId::Chests));
        co_await ShowStep(step, {true, true});
        // Leaves the step loop but not the routine: the guide is hidden and the gear hint still
        // follows.
        if (!chestCtrl) break;

        if (IsCustom(step, "ChestPress")) {
            if (chestCtrl->selectBtn)
                chestCtrl->selectBtn->onClick.Subscribe(this, &State_Meta_TutorialChests::OnChestPressed);
            // Also ends when the chest disappears, since its button could then never be pressed.
            co_await Engine::Until([this] { return isChestSelected || !chestCtrl; });
            if (!chestCtrl) break;
            if (chestCtrl->selectBtn) chestCtrl->selectBtn->onClick.Clear();
            // The state is read after the press, because the chest may have changed state while
            // the player was being waited for. Calling its handler directly replaces the listener
            // cleared earlier.
            if (auto fsm = chestCtrl->Fsm(); fsm && fsm->currentState)
                if (auto* state = dynamic_cast<State_Chest_Base*>(fsm->currentState.Get()))
                    state->OnSelectButtonPressed();
            MetaUICtrl->ActivateBlockerObj(true, false);
            // The popup's buttons stay off until the OpenNow step enables the ones it needs. Close
            // is cleared a second time in case the select handling attached a listener.
            popup->DisableAllButtons();
            if (popup->CloseBtn()) popup->CloseBtn()->onClick.Clear();
        }
        // Matched by name alone, so this runs whatever condition the step has.
        if (step.eventName == "HandOutGems") {
            AnchorsToFront();
            const int price = chestCtrl->GetInstantOpenPrice(chestCtrl->UnlockLerp());
            // Taken before the gems are handed out. With 5 gems in the balance and a price of 12
            // the target is 17, and the wait below holds until the balance reaches it.
            const int target =
                (CurrencyCtrl ? CurrencyCtrl->GetAvailableAmount(CurrencyType::Gem) : 0) + price;
            if (rewardCtrl)
                co_await MetaUICtrl->AnimateCurrencies(rewardCtrl->GemsContainer(), rewardCtrl->GemsTarget(),
                                                       0.2f, CurrencyType::Gem, price);
            // Open-now is offered only once the gems it costs are in the balance.
            co_await Engine::Until([this, target] {
                return !CurrencyCtrl || CurrencyCtrl->GetAvailableAmount(CurrencyType::Gem) >= target;
            });
            // Asks for a press after the gems have arrived, apart from any click ShowStep()
            // already took for this step.
            co_await Engine::Until([] { return Engine::Input::GetMouseButtonDown(0); });
        }
        if (IsCustom(step, "OpenNow")) {
            MetaUICtrl->ActivateBlockerObj(true, true);
            popup->EnableOpenNowButtons();
            // The row returns to its old place among its siblings, so the open-now button is
            // lifted out of the popup and set last beside the row to remain in front.
            row->object().SetSiblingIndex(rowIndex);
            auto openNow = popup->InstantOpenBtn();
            if (openNow && row->object().Parent()) {
                openNow->object().SetParent(*row->object().Parent());
                openNow->object().SetAsLastSibling();
                openNow->onClick.Subscribe(this, &State_Meta_TutorialChests::OnSellNowPressed);
            }
            // Repeated here because the button has just claimed the last place.
            AnchorsToFront();
            co_await Engine::Until([this] { return isChestSellNowPressed; });
            if (openNow) openNow->object().SetActive(false);
        }
    }
    HideGranny();
    // The reward screen follows the open-now press after the chest's opening; it is waited for to show,
    // then to close.
    if (isChestSellNowPressed) {
        // Both flags stay set once raised, so a screen that has already come and gone does not
        // hold the routine here. When open-now was not pressed the waits are skipped, as no reward
        // screen would follow.
        co_await Engine::Until([this] { return rewardScreenShown; });
        co_await Engine::Until([this] { return rewardScreenClosed; });
    }
    co_await GearHint();
}

// Points at the gear button, then returns to the main state. It uses MetaUICtrl untested, relying
// on the check at the start of Sequence().
Engine::Routine State_Meta_TutorialChests::GearHint() {
    auto* hub = Hub();
    if (hub) hub->ShowMain(true);
    MetaUICtrl->ActivateBlockerObj(true, true);
    auto gear = hub ? hub->CustomizationBtn() : Engine::Ref<Engine::Button>{};
    Engine::Ref<Engine::Object> gearParent;
    if (gear && gear->object().Parent()) {
        // The old parent is remembered because the button is moved directly under the hub, last
        // among its children, for as long as the steps run. A button without a parent stays where
        // it is.
        gearParent = *gear->object().Parent();
        gear->object().SetParent(hub->object());
        gear->object().SetAsLastSibling();
    }
    co_await Engine::Wait(1);
    auto tutorials = Ctrl ? Ctrl->MetaTutorialCtrl() : Engine::Ref<MetaTutorialController>{};
    const auto steps =
        tutorials ? tutorials->metaGearsTutorialSequence : std::vector<Tutorial::SequenceElement>{};
    // Custom events are not awaited here: a step with such a condition passes after its pause.
    for (const auto& step : steps) co_await ShowStep(step, {true, true});
    // Tested again, as either object may have gone during the steps.
    if (gear && gearParent) {
        gear->object().SetParent(gearParent);
        gear->object().SetAsLastSibling();
    }
    MetaUICtrl->ActivateBlockerObj(false, false);
    HideGranny();
    if (Fsm) Fsm->ChangeState<State_Meta_Main>();
}

}  // namespace Kiro::Meta

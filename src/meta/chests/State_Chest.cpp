/*
 * Runs one chest slot as a set of states, each of which shows its own panel on the shared
 * ChestSlotView and hides it again on leaving. State_Chest_Init reads the slot's record and picks
 * the first real state; the countdown moves on to the ready state by itself when its time is up.
 * The base class finds the view and services once, then connects the select button on activation
 * and releases it on deactivation. Derived states call the base OnActivate first, because it also
 * fetches the chest data they draw from.
 */
#include "meta/chests/State_Chest.h"

#include <cmath>

#include "core/audio/AudioController.h"
#include "core/audio/ISfx.h"
#include "core/debug/IDebug.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/AnimationState.h"
#include "engine/time/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestData.h"
#include "meta/chests/ChestScreenController.h"
#include "meta/chests/ChestSelectedPopup.h"
#include "meta/chests/ChestSlotContainer.h"
#include "meta/chests/ChestSlotView.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/IMetaUI.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(State_Chest_Init, "Kiro.Meta.State_Chest_Init");
REGISTER_COMPONENT(State_Chest_Empty, "Kiro.Meta.State_Chest_Empty");
REGISTER_COMPONENT(State_Chest_AdLocked, "Kiro.Meta.State_Chest_AdLocked");
REGISTER_COMPONENT(State_Chest_Countdown, "Kiro.Meta.State_Chest_Countdown");
REGISTER_COMPONENT(State_Chest_WaitForOpen, "Kiro.Meta.State_Chest_WaitForOpen");
REGISTER_COMPONENT(State_Chest_WaitForUnlock, "Kiro.Meta.State_Chest_WaitForUnlock");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
void Show(const Engine::Ref<Engine::Object>& part, bool show) {
    if (part) part->SetActive(show);
}
// Returns null when the slot has no container or the container has no screen, so each caller tests
// the result before using it.
ChestScreenController* Row(const ChestSlotView& chest) {
    auto slot = chest.SlotCtrl();
    return slot && slot->ChestScreenCtrl ? slot->ChestScreenCtrl.Get() : nullptr;
}
}  // namespace

// ---- base

void State_Chest_Base::OnCreate() {
    CurrencyCtrl = ServiceLocator::Find<ICurrencyManager>();
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    OverlayUICtrl = ServiceLocator::Find<UI::IOverlayUI>();
    MetaUICtrl = ServiceLocator::Find<IMetaUI>();
    DebugCtrl = ServiceLocator::Find<Game::IDebug>();
    SfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    // The view is looked for among the parents, so a state has to sit below its ChestSlotView.
    // Without one, Ctrl stays empty and the states do nothing.
    Ctrl = GetComponentInParent<ChestSlotView>();
    if (Ctrl) Fsm = Ctrl->Fsm();
}

ChestSlotSaveData* State_Chest_Base::SlotSaveData() const { return Ctrl ? Ctrl->SlotSaveData() : nullptr; }

// The chest data is read on each activation and not in OnCreate, because the view finds its tier
// in Initialize, which can come later.
void State_Chest_Base::OnActivate() {
    Data = Ctrl ? Ctrl->Data() : Engine::Ref<ChestData>{};
    RegisterEvents();
}

void State_Chest_Base::OnDeactivate() { UnregisterEvents(); }

// Subscribes through the base handler; a state that overrides it, as State_Chest_WaitForOpen does,
// gets the tap in its own version.
void State_Chest_Base::RegisterEvents() {
    if (Ctrl && Ctrl->selectBtn)
        Ctrl->selectBtn->onClick.Subscribe(this, &State_Chest_Base::OnSelectButtonPressed);
}

// This empties the button's whole event, not just this state's entry, so a handler added by other
// code would not outlive a state change.
void State_Chest_Base::UnregisterEvents() {
    if (Ctrl && Ctrl->selectBtn) Ctrl->selectBtn->onClick.Clear();
}

void State_Chest_Base::OnSelectButtonPressed() {
    // A chest on its way out (opening, or emptied for a discard) is not offered again.
    if (!Ctrl || Ctrl->IsOpening() || !SlotSaveData() || SlotSaveData()->isEmpty) return;
    Ctrl->SelectChest(true);
    if (auto* row = Row(*Ctrl); row && row->ChestPopupCtrl())
        row->ChestPopupCtrl()->Initialize(Ctrl, SlotSaveData(), Data);
}

// ---- init

void State_Chest_Init::OnActivate() {
    State_Chest_Base::OnActivate();
    if (Ctrl) {
        Show(Ctrl->waitForUnlockStateObj, false);
        Show(Ctrl->countdownStateObj, false);
        Show(Ctrl->waitForOpenStateObj, false);
    }
    if (!Fsm || !SlotSaveData()) return;
    // The order matters: the ad lock is tested before emptiness, so a slot that is both locked and
    // empty shows the lock.
    if (SlotSaveData()->isAdLocked)
        Fsm->ChangeState<State_Chest_AdLocked>();
    else if (SlotSaveData()->isEmpty)
        Fsm->ChangeState<State_Chest_Empty>();
    else if (SlotSaveData()->isOpening)
        Fsm->ChangeState<State_Chest_Countdown>();
    else
        Fsm->ChangeState<State_Chest_WaitForUnlock>();
}

// ---- empty

void State_Chest_Empty::Describe(Engine::Fields& fields) {
    State_Chest_Base::Describe(fields);
    fields.Optional(FIELD(debugBtn));
}

void State_Chest_Empty::OnActivate() {
    State_Chest_Base::OnActivate();
    if (!Ctrl) return;
    if (Ctrl->bgImg) Ctrl->bgImg->object().SetActive(false);
    if (Ctrl->chestIcon) Ctrl->chestIcon->object().SetActive(false);
    Ctrl->ActivateShine(false);
    Show(Ctrl->emptyStateObj, true);
    Show(Ctrl->adLockedStateObj, false);
    Show(Ctrl->waitForOpenStateObj, false);
    Show(Ctrl->countdownStateObj, false);
    Show(Ctrl->waitForUnlockStateObj, false);
    Show(Ctrl->fullObj, false);
    if (Ctrl->selectBtn) Ctrl->selectBtn->object().SetActive(false);
}

// Brings back the select button that OnActivate hid. The background and fullObj stay off here, as
// State_Chest_Countdown and State_Chest_WaitForUnlock switch them on themselves.
void State_Chest_Empty::OnDeactivate() {
    State_Chest_Base::OnDeactivate();
    if (!Ctrl) return;
    Show(Ctrl->emptyStateObj, false);
    if (Ctrl->selectBtn) Ctrl->selectBtn->object().SetActive(true);
}

// Replaces the base version without calling it, so an empty slot listens only to the debug button
// and never to the select button.
void State_Chest_Empty::RegisterEvents() {
    if (debugBtn) debugBtn->onClick.Subscribe(this, &State_Chest_Empty::OnDebugButtonAddChestPressed);
}

void State_Chest_Empty::UnregisterEvents() {
    if (debugBtn) debugBtn->onClick.Clear();
}

// Checked every frame, so turning debug buttons on or off shows at once on a slot that is already
// empty. Without a debug service the button stays hidden.
void State_Chest_Empty::OnUpdate() {
    if (debugBtn) debugBtn->object().SetActive(DebugCtrl && DebugCtrl->IsShowingDebugButtons());
}

void State_Chest_Empty::OnDebugButtonAddChestPressed() {
    auto meta = GameCtrl ? GameCtrl->MetaData() : Engine::Ref<MetaData>{};
    if (!meta || meta->allChests.empty() || !Ctrl) return;
    // Relies on the upper bound being excluded: with 4 chests the pick has to be 0 to 3 to be a
    // valid index.
    const int pick = Engine::Random::Range(0, static_cast<int>(meta->allChests.size()));
    meta->AddChest(meta->allChests[static_cast<std::size_t>(pick)], Ctrl->CurrentIndex());
    // AddChest works on the saved data; the refresh is what makes the slot show the new chest.
    if (Ctrl->SlotCtrl()) Ctrl->SlotCtrl()->Refresh();
}

// ---- locked behind a video

void State_Chest_AdLocked::Describe(Engine::Fields& fields) {
    State_Chest_Base::Describe(fields);
    fields.Optional(FIELD(bgColor));
}

void State_Chest_AdLocked::OnActivate() {
    State_Chest_Base::OnActivate();
    if (!Ctrl) return;
    if (Ctrl->bgImg) Ctrl->bgImg->color = bgColor;
    Ctrl->ActivateShine(false);
    if (Ctrl->chestIcon) Ctrl->chestIcon->object().SetActive(false);
    Show(Ctrl->adLockedStateObj, true);
    Show(Ctrl->waitForOpenStateObj, false);
    Show(Ctrl->countdownStateObj, false);
    Show(Ctrl->waitForUnlockStateObj, false);
    Show(Ctrl->emptyStateObj, false);
}

// The chest icon was hidden on entry and is shared by the other states, so it has to be switched
// on again here.
void State_Chest_AdLocked::OnDeactivate() {
    State_Chest_Base::OnDeactivate();
    if (!Ctrl) return;
    if (Ctrl->chestIcon) Ctrl->chestIcon->object().SetActive(true);
    Show(Ctrl->adLockedStateObj, false);
}

// ---- countdown

void State_Chest_Countdown::Describe(Engine::Fields& fields) {
    State_Chest_Base::Describe(fields);
    fields.Optional(FIELD(despawnAnim));
    fields.Optional(FIELD(cookingAnim));
}

void State_Chest_Countdown::OnActivate() {
    State_Chest_Base::OnActivate();
    if (!Ctrl) return;
    if (Ctrl->bgImg) Ctrl->bgImg->object().SetActive(true);
    if (Ctrl->chestIcon && cookingAnim.IsSet())
        Ctrl->chestIcon->AnimationState().SetAnimation(0, cookingAnim, true);
    Show(Ctrl->fullObj, true);
    Show(Ctrl->countdownStateObj, true);
    Show(Ctrl->emptyStateObj, false);
    Ctrl->ActivateShine(true);
    // The start time is copied once on entry. A change to the record's start time during the
    // countdown has no effect until the state is entered again.
    if (SlotSaveData()) unlockStartTime = SlotSaveData()->unlockStartTime.ToDateTime();
    // A countdown that ended while the game was closed moves on before anything is drawn.
    if (Tick()) return;
    if (auto* row = Row(*Ctrl)) row->PlayBentoCookingAudio(true);
}

void State_Chest_Countdown::OnDeactivate() {
    State_Chest_Base::OnDeactivate();
    if (!Ctrl) return;
    if (Ctrl->audioCtrl) Ctrl->audioCtrl->Stop();
    Show(Ctrl->countdownStateObj, false);
    if (auto* row = Row(*Ctrl)) row->PlayBentoCookingAudio(false);
}

void State_Chest_Countdown::OnUpdate() { Tick(); }

// Brings the view's progress and time left up to date, and returns true once it has sent the
// machine on to State_Chest_WaitForOpen. OnActivate needs that answer; OnUpdate can ignore it.
bool State_Chest_Countdown::Tick() {
    if (!Ctrl || !Data || !Fsm) return false;
    const double minutes = Data->timeToUnlock;
    const double elapsed = std::abs(Engine::Time::LocalNow().SecondsSince(unlockStartTime));
    // An unlock time of 0 or less is ready at once.
    const float lerp = minutes > 0 ? static_cast<float>(elapsed / 60.0) / static_cast<float>(minutes) : 1.0f;
    Ctrl->SetUnlockLerp(lerp);
    Ctrl->SetTimeLeft(minutes * 60.0 - static_cast<double>(static_cast<float>(elapsed)));
    if (Ctrl->timeLeftText) Ctrl->SetTime(Ctrl->TimeLeft(), *Ctrl->timeLeftText);
    if (lerp < 1) return false;
    Fsm->ChangeState<State_Chest_WaitForOpen>();
    return true;
}

// ---- ready to open

void State_Chest_WaitForOpen::Describe(Engine::Fields& fields) {
    State_Chest_Base::Describe(fields);
    fields.Optional(FIELD(waitForOpenAnim));
    fields.Optional(FIELD(animTrack));
}

void State_Chest_WaitForOpen::OnActivate() {
    State_Chest_Base::OnActivate();
    if (!Ctrl) return;
    if (Ctrl->bgImg) Ctrl->bgImg->object().SetActive(false);
    if (Ctrl->chestIcon && waitForOpenAnim.IsSet())
        Ctrl->chestIcon->AnimationState().SetAnimation(0, waitForOpenAnim, true);
    Show(Ctrl->fullObj, true);
    Show(Ctrl->waitForOpenStateObj, true);
    Ctrl->ActivateShine(true);
}

void State_Chest_WaitForOpen::OnDeactivate() {
    State_Chest_Base::OnDeactivate();
    if (Ctrl) Show(Ctrl->waitForOpenStateObj, false);
}

// A ready chest skips the selection popup and opens directly. The IsOpening() test drops further
// taps while the opening plays.
void State_Chest_WaitForOpen::OnSelectButtonPressed() {
    if (!Ctrl || Ctrl->IsOpening()) return;
    // The blocker goes up before the opening starts, because the rewards follow only after a
    // delay. This state does not take it down again.
    if (MetaUICtrl) MetaUICtrl->ActivateBlockerObj(true, false);
    Ctrl->OpenChest(true);
}

// ---- waiting to be unlocked

void State_Chest_WaitForUnlock::OnActivate() {
    State_Chest_Base::OnActivate();
    if (!Ctrl) return;
    if (Ctrl->bgImg) Ctrl->bgImg->object().SetActive(true);
    Show(Ctrl->fullObj, true);
    Show(Ctrl->waitForUnlockStateObj, true);
    Show(Ctrl->adLockedStateObj, false);
    Show(Ctrl->emptyStateObj, false);
    Ctrl->ActivateShine(false);
    // The full unlock time does not run down while the chest waits, so it is written once on entry
    // and needs no update. SetTime takes seconds: 180 minutes are passed as 10800.
    if (Ctrl->totalTimeText && Data) Ctrl->SetTime(Data->timeToUnlock * 60.0, *Ctrl->totalTimeText);
}

void State_Chest_WaitForUnlock::OnDeactivate() {
    State_Chest_Base::OnDeactivate();
    if (Ctrl) Show(Ctrl->waitForUnlockStateObj, false);
}

}  // namespace Kiro::Meta

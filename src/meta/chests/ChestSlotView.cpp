/*
 * Presents one chest slot and carries its chest from selection to opening or discard. Initialize
 * binds the view to a record index and finds the matching tier, then starts the state machine.
 * Both ways out end alike: the record is marked empty and the slot container is told to refresh,
 * which destroys this view and builds a new one. Opening waits for a delay and then passes the
 * tier to the reward screen, while discarding may first play an animation. Code that runs after a
 * refresh must therefore not count on this view.
 */
#include "meta/chests/ChestSlotView.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Log.h"

#include "core/audio/AudioController.h"
#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/AnimationState.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestData.h"
#include "meta/chests/ChestRewardScreenController.h"
#include "meta/chests/ChestScreenController.h"
#include "meta/chests/ChestSlotContainer.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/IMetaUI.h"
#include "online/analytics/IFirebaseAnalytics.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(ChestSlotView, "Kiro.Meta.ChestSlotView");

using ZUB::Common::ServiceLocator::ServiceLocator;

void ChestSlotView::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(fullObj));
    fields.Required(FIELD(countdownStateObj));
    fields.Required(FIELD(waitForOpenStateObj));
    fields.Required(FIELD(waitForUnlockStateObj));
    fields.Required(FIELD(adLockedStateObj));
    fields.Required(FIELD(emptyStateObj));
    fields.Required(FIELD(selectedChestObj));
    fields.Required(FIELD(chestTableContainerObj));
    fields.Required(FIELD(chestTableMoverObj));
    fields.Required(FIELD(chestIcon));
    fields.Optional(FIELD(despawnAnim));
    fields.Optional(FIELD(discardAnim));
    fields.Required(FIELD(bgImg));
    fields.Optional(FIELD(shineObj));
    fields.Required(FIELD(totalTimeText));
    fields.Required(FIELD(timeLeftText));
    fields.Required(FIELD(selectBtn));
    fields.Optional(FIELD(audioCtrl));
    fields.State("CurrentIndex", currentIndex);
    fields.State("UnlockLerp", unlockLerp);
    fields.State("TimeLeft", timeLeft);
    fields.State("IsOpening", isOpening);
}

void ChestSlotView::OnCreate() {
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
}

void ChestSlotView::Initialize(Engine::Ref<ChestSlotContainer> slot, ChestSlotSaveData* record, int index) {
    slotCtrl = slot;
    currentIndex = index;
    isOpening = false;
    // Cleared first, so a missing record or a type without a tier leaves no chest data from an
    // earlier binding. The first tier with the record's type wins.
    chestData = {};
    auto meta = gameCtrl ? gameCtrl->MetaData() : Engine::Ref<MetaData>{};
    metaData = meta;
    if (meta && record)
        for (auto& tier : meta->allChests)
            if (tier && tier->type == record->type) {
                chestData = tier;
                break;
            }
    if (chestData) {
        if (chestIcon) {
            auto& skeleton = chestIcon->GetSkeleton();
            skeleton.SetSkin(chestData->chestSkinName);
            skeleton.SetToSetupPose();
            // The setup pose has just overwritten the skeleton; applying the animation state again
            // puts the current animation's pose back without waiting for the next update.
            chestIcon->AnimationState().Apply(skeleton);
        }
        if (totalTimeText) SetTime(chestData->timeToUnlock * 60.0, *totalTimeText);
    }
    // Comes last, so that the states start with the index, meta data and tier already set.
    if (fsm) {
        fsm->SetEnabled(true);
        fsm->object().SetActive(true);
    }
}

// The record is looked up by index each time instead of keeping the pointer given to Initialize,
// which would dangle if the vector reallocated. Callers have to handle null, returned without meta
// data or for an index out of range.
ChestSlotSaveData* ChestSlotView::SlotSaveData() const {
    if (!metaData || currentIndex < 0 ||
        currentIndex >= static_cast<int>(metaData->allSavedChestSlots.size()))
        return nullptr;
    return &metaData->allSavedChestSlots[static_cast<std::size_t>(currentIndex)];
}

void ChestSlotView::SelectChest(bool value) {
    if (sfxCtrl && sfxCtrl->Data()) sfxCtrl->Play(&sfxCtrl->Data()->sfxOkButton, false, true);
    if (selectedChestObj) selectedChestObj->SetActive(value);
    if (!chestTableMoverObj) return;
    auto& mover = *chestTableMoverObj;
    // Quick selecting and deselecting would otherwise leave two scale tweens working on the same
    // object.
    Engine::Tween::Kill(mover);
    auto screen = slotCtrl ? slotCtrl->ChestScreenCtrl : Engine::Ref<ChestScreenController>{};
    if (value && screen && screen->SelectChestContainer()) {
        // The graphic leaves the slot's own hierarchy while selected, so it must be brought back
        // before the slot is rebuilt: Refresh destroys only what is under its container.
        mover.SetParent(screen->SelectChestContainer());
        Engine::Tween::Scale(mover, 1.2f, 0.3f);
    } else if (!value && chestTableContainerObj) {
        mover.SetParent(chestTableContainerObj);
        Engine::Tween::Scale(mover, 1.0f, 0.3f);
    }
}

void ChestSlotView::OpenChest(bool sendAnalytics) {
    // One opening at a time: the flag stays up until the delay has passed, so repeated calls start
    // no second routine and the chest pays out once.
    if (isOpening) return;
    isOpening = true;
    if (sfxCtrl && sfxCtrl->Data()) sfxCtrl->Play(&sfxCtrl->Data()->sfxBentoOpen, false, true);
    if (chestIcon && despawnAnim.IsSet()) chestIcon->AnimationState().SetAnimation(0, despawnAnim, false);
    if (sendAnalytics && analyticsCtrl && chestData)
        analyticsCtrl->SendBentoOpenAnalyticEvent(static_cast<int>(chestData->type) + 1, 0, 0,
                                                  chestData->GetAverageCoinOutput(),
                                                  chestData->GetAverageShardsOutput());
    StartRoutine(Opening());
}

Engine::Routine ChestSlotView::Opening() {
    co_await Engine::Wait(OpenDelay);
    // The claim rebuilds the slot and so ends this view; everything it needs is taken first.
    isOpening = false;
    ClaimReward();
}

// The order matters. The tier and the screen are held in locals, and the record is emptied before
// Refresh so that the new view is built from an empty slot. The rewards come last, over a row that
// is already up to date.
void ChestSlotView::ClaimReward() {
    auto tier = chestData;
    RemoveChestSaveData();
    auto screen = [] {
        auto hub = ServiceLocator::Find<IMetaUI>();
        return hub ? hub->ChestRewardScreenCtrl() : Engine::Ref<ChestRewardScreenController>{};
    }();
    if (slotCtrl) slotCtrl->Refresh();
    if (screen && tier) screen->ShowChestReward(tier);
}

void ChestSlotView::RemoveChest() {
    // Returns the graphic to this view, so the discard animation plays in the slot and the refresh
    // takes the graphic away with the rest.
    SelectChest(false);
    RemoveChestSaveData();
    if (chestIcon && discardAnim.IsSet()) {
        auto& entry = chestIcon->AnimationState().SetAnimation(0, discardAnim, false);
        // Starts the animation 0.2 s in, skipping its beginning. The slot is rebuilt only when it
        // completes; without an animation that happens at once.
        entry.trackTime = 0.2f;
        entry.Complete.Subscribe(this, &ChestSlotView::OnDiscardAnimationCompleted);
    } else if (slotCtrl) {
        slotCtrl->Refresh();
    }
}

void ChestSlotView::OnDiscardAnimationCompleted(Engine::TrackEntry&) {
    if (slotCtrl) slotCtrl->Refresh();
}

void ChestSlotView::RemoveChestSaveData() {
    auto* record = SlotSaveData();
    if (!record) return;
    // Only the flags change. The record keeps its place in the list and its type, so the indexes
    // of the other slots stay valid.
    record->isEmpty = true;
    record->isOpening = false;
}

void ChestSlotView::ActivateShine(bool show) {
    // The interface draws no per-image shader values: the shine is its own layer over the background.
    if (shineObj) shineObj->SetActive(show);
}

// Shows the larger units and drops the rest without rounding: 93784 s gives "1d 2h 3m", 3725 s
// gives "1h 2m" and 59.9 s gives "59s". Zero and negative times give "0s".
std::string ChestSlotView::FormatTime(double totalSeconds) {
    const long long total = totalSeconds > 0 ? static_cast<long long>(totalSeconds) : 0;
    const long long days = total / 86400;
    const long long hours = total / 3600 % 24;
    const long long minutes = total / 60 % 60;
    const long long seconds = total % 60;
    if (days >= 1) return fmt::format("{}d {}h {}m", days, hours, minutes);
    if (total >= 3600) return fmt::format("{}h {}m", hours, minutes);
    if (total >= 60) return fmt::format("{}m {}s", minutes, seconds);
    return fmt::format("{}s", seconds);
}

void ChestSlotView::SetTime(double totalSeconds, Engine::Text& text) const {
    text.SetText(FormatTime(totalSeconds));
}

// Moves in a straight line from the maximum price at progress 0 to the minimum at 1. With 100 and
// 20, a progress of 0.25 gives 100 + 0.25 * (20 - 100) = 80. Progress outside 0 to 1 is clamped,
// fractions are cut off, and without a tier the price is 0.
int ChestSlotView::GetInstantOpenPrice(float lerp) const {
    if (!chestData) return 0;
    const float t = std::clamp(lerp, 0.0f, 1.0f);
    return static_cast<int>(
        static_cast<float>(chestData->instantOpenPriceMax) +
        t * static_cast<float>(chestData->instantOpenPriceMin - chestData->instantOpenPriceMax));
}

}  // namespace Kiro::Meta

/*
 * Plays the homecoming of a finished run as one timed routine, started on activation and ending in
 * a state change. CollectSequence first awaits ChestSequence if the run brought a chest, then
 * starts the coin, gem and XP flights side by side and moves on after a fixed wait. In
 * ChestSequence a free slot leads to PlaceChest, while a full row leads to a bounce, an analytics
 * event and the guide's hint. Animation callbacks finish part of this work outside the routines,
 * so emptyChestIndex, placedChest and the two bounce flags are fields that both sides share.
 */
#include "meta/flow/State_Meta_LevelCollectSequence.h"

#include <algorithm>
#include <cmath>

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/AnimationState.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "meta/chests/ChestData.h"
#include "meta/chests/ChestScreenController.h"
#include "meta/chests/ChestSlotContainer.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/CollectedLevelRewardsController.h"
#include "meta/flow/IMetaUI.h"
#include "meta/flow/MetaController.h"
#include "meta/flow/MetaTutorialController.h"
#include "meta/flow/MetaUIController.h"
#include "meta/flow/State_Meta_Main.h"
#include "meta/flow/State_Meta_Tutorials.h"
#include "meta/progression/IPlayerXP.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "screens/overlay/AnimateToScreenPointAdvanced.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(State_Meta_LevelCollectSequence, "Kiro.Meta.State_Meta_LevelCollectSequence");

using ZUB::Common::ServiceLocator::ServiceLocator;

void State_Meta_LevelCollectSequence::Describe(Engine::Fields& fields) {
    State_Meta_Base::Describe(fields);
    fields.Optional(FIELD(chestSpawnYOffset));
    fields.Optional(FIELD(chestSpawnAnim));
    fields.Optional(FIELD(chestBounceAnim));
    // Set by ChestSequence at run time, so it goes in as state and not as a setting like the three
    // above.
    fields.State("EmptyChestIndex", emptyChestIndex);
}

void State_Meta_LevelCollectSequence::OnActivate() {
    State_Meta_Base::OnActivate();
    playerXpCtrl = ServiceLocator::Find<IPlayerXP>();
    rewardCtrl =
        MetaUICtrl ? MetaUICtrl->CollectedLevelRewardsCtrl() : Engine::Ref<CollectedLevelRewardsController>{};
    if (CurrencyCtrl) {
        CurrencyCtrl->ShowCurrency(CurrencyType::Coin);
        CurrencyCtrl->ShowCurrency(CurrencyType::Gem);
    }
    // The XP flies to the level display, which otherwise shows only with the main screen.
    if (auto hub = Ctrl ? Ctrl->MetaUICtrl() : Engine::Ref<MetaUIController>{}) hub->ShowLevel(true);
    // The routine opens with a 0.5 s wait, so the modifier is used up and the blocker is raised
    // before any chest or reward moves.
    StartRoutine(CollectSequence());
    // Counterpart of MarkModifierInPlay, which State_Meta_Main calls when the start button is
    // pressed.
    if (Data) Data->UseUpModifierInPlay();
    if (MetaUICtrl) MetaUICtrl->ActivateBlockerObj(true, false);
}

void State_Meta_LevelCollectSequence::OnDeactivate() {
    State_Meta_Base::OnDeactivate();
    // With a free slot the blocker raised on activation stays up until here; a full row has
    // already lowered it after the hint.
    if (MetaUICtrl) MetaUICtrl->ActivateBlockerObj(false, false);
}

Engine::Routine State_Meta_LevelCollectSequence::CollectSequence() {
    co_await Engine::Wait(0.5f);
    const bool hasChest = LevelCollector && !LevelCollector->CollectedChests().empty();
    auto game = GameCtrl ? GameCtrl->Data() : Engine::Ref<Game::GameData>{};
    // Read before the chest sequence and used after it for the choice of the next state. Missing
    // game data counts as not played.
    const bool tutorialPlayed = game && game->isMetaChestTutorialPlayed;
    if (hasChest) {
        // Only the last collected chest is handled, even if the run lists several; back() is valid
        // because hasChest ruled out an empty list.
        auto chest = LevelCollector->CollectedChests().back();
        if (rewardCtrl && rewardCtrl->ChestIcon() && chest)
            rewardCtrl->ChestIcon()->GetSkeleton().SetSkin(chest->chestSkinName);
        co_await ChestSequence(chest);
    }
    // Every run's coins, gems and XP come home, also those a new player earns before the first chest.
    if (LevelCollector && MetaUICtrl && rewardCtrl) {
        // Null when there is no sound service or sound data; the flights then run silently.
        auto* sfx = SfxCtrl && SfxCtrl->Data() ? SfxCtrl->Data().Get() : nullptr;
        if (const int coins = LevelCollector->CollectedCoinScore(); coins > 0) {
            if (sfx) SfxCtrl->Play(&sfx->sfxCountUpCoins, false, true);
            StartRoutine(MetaUICtrl->AnimateCurrencies(rewardCtrl->CoinsContainer(),
                                                       rewardCtrl->CoinsTarget(), CoinsDelay,
                                                       CurrencyType::Coin, coins));
        }
        // Gems picked up in the run come home like its coins.
        if (const int gems = LevelCollector->CollectedGemScore(); gems > 0)
            StartRoutine(MetaUICtrl->AnimateCurrencies(rewardCtrl->GemsContainer(), rewardCtrl->GemsTarget(),
                                                       CoinsDelay, CurrencyType::Gem, gems));
        if (const int xp = LevelCollector->CollectedXP(); xp > 0) {
            if (sfx) SfxCtrl->Play(&sfx->sfxCountUpXps, false, true);
            StartRoutine(MetaUICtrl->AnimateCurrencies(rewardCtrl->XpContainer(), rewardCtrl->XpTarget(),
                                                       XpDelay, CurrencyType::Xp, xp));
        }
    }
    // The flights run as routines of their own and are not awaited, so this second is all the time
    // they get before the state changes.
    co_await Engine::Wait(1);
    if (!Fsm) co_return;
    // A run without a chest goes to the main screen even if the tutorial is still due: with
    // tutorialPlayed false and hasChest false, the second test decides.
    if (tutorialPlayed || !hasChest)
        Fsm->ChangeState<State_Meta_Main>();
    else
        Fsm->ChangeState<State_Meta_TutorialChests>();
}

Engine::Routine State_Meta_LevelCollectSequence::ChestSequence(Engine::Ref<ChestData> chest) {
    if (!Data || !chest) co_return;
    // A negative index means that the row is full, and it selects the bounce below.
    emptyChestIndex = Data->GetEmptyChestIndex();
    placedChest = chest;
    hideOnBounceEnd = false;
    auto row = MetaUICtrl ? MetaUICtrl->ChestScreenCtrl() : Engine::Ref<ChestScreenController>{};
    auto icon = rewardCtrl ? rewardCtrl->ChestIcon() : Engine::Ref<Engine::SkeletonGraphic>{};
    // A full row has no free slot to aim at, so the chest appears over index 2, the third slot.
    const int anchor = emptyChestIndex >= 0 ? emptyChestIndex : 2;
    // Shown first: an interface element placed while inactive goes back to its anchored place.
    if (icon) icon->object().SetActive(true);
    if (icon && row && anchor < static_cast<int>(row->AllChestSlots().size()) &&
        row->AllChestSlots()[anchor]) {
        auto slot = row->AllChestSlots()[static_cast<std::size_t>(anchor)];
        auto& place = slot->Container() ? *slot->Container() : slot->object();
        glm::vec3 at = place.Position();
        float unit = 1;  // world size of one of the slot's own units
        if (auto* rect = place.GetComponent<Engine::RectTransform>()) {
            glm::vec3 corners[4];
            rect->WorldCorners(corners);
            // Corners 0 and 2 are diagonal opposites: their mean x is the slot's middle and the
            // lower y its floor.
            at = {(corners[0].x + corners[2].x) / 2, std::min(corners[0].y, corners[2].y), at.z};
            // World height divided by the slot's own height. A slot 400 units high that spans 2 in
            // the world gives 0.005, so an offset of 0.2 lifts the chest by 0.001. A height of
            // zero keeps unit at 1 and avoids the division.
            if (rect->Size().y > 0) unit = std::abs(corners[2].y - corners[0].y) / rect->Size().y;
        }
        // Above the middle of the slot's floor, where the slot shows its chest.
        icon->object().SetPosition(at + glm::vec3(0, chestSpawnYOffset * unit, 0));
    }

    if (emptyChestIndex >= 0) {
        // With an animation the chest enters the data only when Complete fires; without one it is
        // placed at once, as no callback would ever come.
        if (icon && chestSpawnAnim.IsSet()) {
            auto& entry = icon->AnimationState().SetAnimation(0, chestSpawnAnim, false);
            entry.mixDuration = 0;
            entry.Complete.Subscribe(this, &State_Meta_LevelCollectSequence::OnChestSpawnCompleted);
        } else {
            PlaceChest();
        }
        // A fixed wait, not tied to Complete. Together with the closing second in CollectSequence
        // it leaves the spawn animation about 1.75 s before the state changes.
        co_await Engine::Wait(0.75f);
        co_return;
    }

    SendNoFreeSlot(*chest);
    // Set before the callback is subscribed, so it cannot overwrite a finished bounce. With
    // nothing to play it starts true, and the chest is hidden right after the hint.
    bounceEnded = !icon || !chestBounceAnim.IsSet();
    if (icon && chestBounceAnim.IsSet()) {
        auto& entry = icon->AnimationState().SetAnimation(0, chestBounceAnim, false);
        entry.mixDuration = 0;
        // Slows the bounce to 22 % of its speed: one second of animation lasts about 4.5 s,
        // leaving the chest in view during the hint.
        entry.timeScale = 0.22f;
        entry.Complete.Subscribe(this, &State_Meta_LevelCollectSequence::OnChestBounceCompleted);
    }
    co_await Engine::Wait(0.1f);
    if (MetaUICtrl) MetaUICtrl->ActivateBlockerObj(true, true);
    // Moves the chest beside the row under the row's parent and puts it last among the children
    // there.
    if (icon && row && row->object().Parent()) {
        icon->object().SetParent(*row->object().Parent());
        icon->object().SetAsLastSibling();
    }
    if (SfxCtrl && SfxCtrl->Data()) SfxCtrl->Play(&SfxCtrl->Data()->sfxBentoSlotsFull, false, true);
    co_await SlotsFullHint();
    if (MetaUICtrl) MetaUICtrl->ActivateBlockerObj(false, false);
    // A bounce that has already ended while the hint played hides the chest now; else its end does.
    hideOnBounceEnd = true;
    if (bounceEnded && icon) icon->object().SetActive(false);
    co_await Engine::Wait(0.75f);
}

void State_Meta_LevelCollectSequence::OnChestSpawnCompleted(Engine::TrackEntry&) { PlaceChest(); }

// Runs from the spawn callback or straight from ChestSequence. Clearing placedChest makes a second
// call do nothing, so the chest cannot be added twice, and the row is rebuilt only after AddChest
// so that it includes the new chest.
void State_Meta_LevelCollectSequence::PlaceChest() {
    if (!Data || emptyChestIndex < 0 || !placedChest) return;
    Data->AddChest(placedChest, emptyChestIndex);
    placedChest = {};
    if (MetaUICtrl)
        if (auto row = MetaUICtrl->ChestScreenCtrl()) row->Initialize(*Data);
    if (rewardCtrl && rewardCtrl->ChestIcon()) rewardCtrl->ChestIcon()->object().SetActive(false);
}

// Bounce and hint can end in either order, and whichever is last hides the chest. If the bounce is
// first, hideOnBounceEnd is still false and only bounceEnded is recorded for ChestSequence to
// find.
void State_Meta_LevelCollectSequence::OnChestBounceCompleted(Engine::TrackEntry&) {
    bounceEnded = true;
    if (hideOnBounceEnd && rewardCtrl && rewardCtrl->ChestIcon())
        rewardCtrl->ChestIcon()->object().SetActive(false);
}

// Returns at once without the tutorial controller or the guide, and ChestSequence then carries on
// as if the hint had been read.
Engine::Routine State_Meta_LevelCollectSequence::SlotsFullHint() {
    auto tutorials = Ctrl ? Ctrl->MetaTutorialCtrl() : Engine::Ref<MetaTutorialController>{};
    auto* granny = OverlayUICtrl ? OverlayUICtrl->GrannyCtrl() : nullptr;
    if (!tutorials || !granny) co_return;
    for (const auto& step : tutorials->metaChestsFullSequence) {
        granny->Show(step.grannyText, UI::ScreenSide::Left, {0, 0}, false, false, 286, 361.68f, 736.6f);
        // Keeps the click that ended one step from also ending the next. Steps with another
        // condition do not wait for a click and give way after this pause.
        co_await Engine::WaitRealtime(0.15f);
        if (step.condition == Tutorial::SequenceElement::ConditionType::SimpleClick)
            co_await Engine::Until([] { return Engine::Input::GetMouseButtonDown(0); });
    }
    if (OverlayUICtrl && OverlayUICtrl->GrannyCtrl()) OverlayUICtrl->GrannyCtrl()->Hide();
}

// The event numbers slots from 1 while Data counts from 0, so slot1 reads index 0. The bounced
// chest's tier is its type value plus one: type 0 is sent as 1.
void State_Meta_LevelCollectSequence::SendNoFreeSlot(const ChestData& bounced) {
    if (!AnalyticsCtrl || !Data) return;
    using Analytics::AnalyticParam;
    AnalyticsCtrl->InvokeEvent(Analytics::AnalyticEvent::no_free_slot,
                               {{AnalyticParam::bento_box_slot1_tier, Data->GetBentoTier(0)},
                                {AnalyticParam::bento_box_slot1_unlock_time, Data->GetBentoUnlockTime(0)},
                                {AnalyticParam::bento_box_slot2_tier, Data->GetBentoTier(1)},
                                {AnalyticParam::bento_box_slot2_unlock_time, Data->GetBentoUnlockTime(1)},
                                {AnalyticParam::bento_box_slot3_tier, Data->GetBentoTier(2)},
                                {AnalyticParam::bento_box_slot3_unlock_time, Data->GetBentoUnlockTime(2)},
                                {AnalyticParam::bento_box_bounced_tier, static_cast<int>(bounced.type) + 1}});
}

Engine::Routine State_Meta_LevelCollectSequence::AnimateShards(Engine::Ref<Engine::Object> container,
                                                               Engine::Ref<Engine::Object> target,
                                                               float delay) {
    if (container && target)
        UI::AnimateToScreenPointAdvanced::LaunchAll(*container, target->Position(), delay);
    co_await Engine::Wait(0.3f);
}

}  // namespace Kiro::Meta

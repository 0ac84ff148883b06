/*
 * Shows the rewards of an opened chest one by one and pays them out. ShowChestReward draws the
 * items into allRewardCollectionInfo and starts RewardSequence, which brings each tile to the
 * front, waits for a press and claims them all at the end. The skip button stops that routine and
 * runs ClaimAllSequence instead. Each entry's isClaimed flag is shared by all the paths that pay,
 * and is set before paying, so a reward is paid once however the screen ends.
 */
#include "meta/chests/ChestRewardScreenController.h"

#include <algorithm>

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/Runtime.h"
#include "engine/animation/AnimationState.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestData.h"
#include "meta/chests/RewardController.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/ItemData.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/IMetaUI.h"
#include "online/analytics/IFirebaseAnalytics.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(ChestRewardScreenController, "Kiro.Meta.ChestRewardScreenController");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
// Each time serves both a tween and the wait that follows it in RewardAnimation, so the next step
// starts as the movement ends.
constexpr float GrowSeconds = 0.35f;
constexpr float FrontPause = 0.3f;
constexpr float ToPlaceSeconds = 0.4f;

// The member pointer picks the sound from the data, so callers needn't test whether the service or
// its data is there; without either, nothing plays.
void PlaySfx(const Engine::Ref<Audio::ISfx>& sfx, Audio::AudioData Audio::SfxData::* entry) {
    if (sfx && sfx->Data()) sfx->Play(&(sfx->Data().Get()->*entry), false, true);
}
}  // namespace

void ChestRewardScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(rewardPrefab));
    fields.Required(FIELD(rewardTargetContainerCtrl));
    fields.Required(FIELD(rewardSpawnPos));
    fields.Optional(FIELD(rewardShardImage));
    fields.Optional(FIELD(rewardShardSourcePos));
    fields.Optional(FIELD(rewardShardTargetPos));
    fields.Optional(FIELD(numberPopEffectObj));
    fields.Required(FIELD(currentRewardContainer));
    fields.Required(FIELD(chestIcon));
    fields.Optional(FIELD(canvasGroup));
    fields.Required(FIELD(currentRewardObj));
    fields.Required(FIELD(backBtn));
    fields.Required(FIELD(rewardBtn));
    fields.Required(FIELD(skipBtn));
    fields.Required(FIELD(skipText));
    fields.Optional(FIELD(chestSpawnAnim));
    fields.Optional(FIELD(chestOpenIdleAnim));
    fields.Optional(FIELD(chestOpenPopAnim));
    fields.Optional(FIELD(chestCloseAnim));
    fields.Optional(FIELD(chestDespawnAnim));
    fields.State("CreatedRewardCounter", createdRewardCounter);
    fields.Computed("RewardCount", [this] { return static_cast<int>(allRewardCollectionInfo.size()); });
    fields.Computed("ClaimedCount", [this] {
        return static_cast<int>(
            std::ranges::count_if(allRewardCollectionInfo, &RewardCollectedInfo::isClaimed));
    });
}

// Any of these may be absent, so they are tested before use. The meta interface is looked up
// later, in ShowChestReward.
void ChestRewardScreenController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    currencyCtrl = ServiceLocator::Find<ICurrencyManager>();
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
}

// Pairs with the clearing in OnDisable; without that, enabling the screen again would subscribe
// the handlers a second time.
void ChestRewardScreenController::OnEnable() {
    if (backBtn) backBtn->onClick.Subscribe(this, &ChestRewardScreenController::OnBackButtonPressed);
    if (rewardBtn) rewardBtn->onClick.Subscribe(this, &ChestRewardScreenController::OnRewardButtonPressed);
    if (skipBtn) skipBtn->onClick.Subscribe(this, &ChestRewardScreenController::OnSkipButtonPressed);
}

void ChestRewardScreenController::OnDisable() {
    for (auto* button : {backBtn.Get(), rewardBtn.Get(), skipBtn.Get()})
        if (button) button->onClick.Clear();
    // Leaving by any road (the meta root going, a hide mid-sequence) still pays what was drawn.
    GrantUnclaimed();
}

// Harmless after another payout, since claimed entries are skipped.
void ChestRewardScreenController::OnApplicationQuit() { GrantUnclaimed(); }

void ChestRewardScreenController::Initialize(MetaData& data) { metaData = data; }

// Pays what is owed, draws the new rewards, resets the screen to its starting look, then starts
// the sequence. The old list must be paid before it is cleared, or its unclaimed rewards would be
// lost.
void ChestRewardScreenController::ShowChestReward(Engine::Ref<ChestData> chestData) {
    if (!chestData) return;
    // A screen still showing an earlier chest pays it out before it starts again.
    GrantUnclaimed();
    allRewards = chestData->GetRewards();
    // The amount is copied beside the item because it lives on a shared asset, where a later draw
    // of the same item overwrites it.
    allRewardCollectionInfo.clear();
    for (auto& item : allRewards)
        if (item) allRewardCollectionInfo.push_back({false, item, item->rewardOutputAmount});
    // A chest handed out while the game quits (a paid one whose success screen was still up) is paid at
    // once: the save is written before another frame could show it.
    if (auto* runtime = Engine::Runtime::CurrentOrNull(); runtime && runtime->IsQuitting()) {
        // The entries are already in the list, so the normal payout works without a tile or a
        // routine.
        GrantUnclaimed();
        return;
    }
    if (!metaUICtrl) metaUICtrl = ServiceLocator::Find<IMetaUI>();
    if (metaUICtrl) metaUICtrl->ActivateBlockerObj(false, false);
    // Leaving is held back until the last reward has been accepted or the skip button is pressed;
    // both bring this button back.
    if (backBtn) backBtn->object().SetActive(false);
    if (chestIcon) {
        chestIcon->GetSkeleton().SetSkin(chestData->chestSkinName);
        chestIcon->GetSkeleton().SetToSetupPose();
        chestIcon->object().SetActive(false);
    }
    if (currentRewardObj) currentRewardObj->SetActive(true);
    if (skipBtn) {
        skipBtn->object().SetActive(false);
        // SetSkipButtonToClose left it off if the screen was shown before, and OnSkipButtonPressed
        // ignores presses while it is off.
        skipBtn->interactable = true;
    }
    if (rewardShardImage) rewardShardImage->object().SetActive(false);
    // Picks each tile's place in the target layout, so it must start at zero for every chest.
    createdRewardCounter = 0;
    isSkipping = false;
    ClearAllExistingRewardControllers();
    // An earlier sequence still waiting would otherwise resume over the new list and share the
    // same button flag.
    StopAllRoutines();
    // The screen is made active before its routine is started.
    Show();
    StartRoutine(RewardSequence());
}

void ChestRewardScreenController::Show() {
    if (currencyCtrl) {
        currencyCtrl->ShowCurrency(CurrencyType::Coin);
        currencyCtrl->ShowCurrency(CurrencyType::Gem);
    }
    object().SetActive(true);
    ChestRewardScreenShown.Invoke();
}

// Pays first, so listeners to the closed event find the rewards granted. The OnDisable that
// follows from deactivating then has nothing left to pay.
void ChestRewardScreenController::Hide() {
    GrantUnclaimed();
    ChestRewardScreenClosed.Invoke();
    object().SetActive(false);
}

// The skip button stays visible as a label reading CLOSE but takes no press; the back button does
// the closing.
void ChestRewardScreenController::SetSkipButtonToClose() {
    if (skipBtn) {
        skipBtn->object().SetActive(true);
        skipBtn->interactable = false;
    }
    if (skipText) skipText->SetText("CLOSE");
    if (backBtn) backBtn->object().SetActive(true);
}

void ChestRewardScreenController::ClearAllExistingRewardControllers() {
    for (auto* tile : object().GetComponentsInChildren<RewardController>(true)) {
        // Hidden at once, as destruction may finish later; RewardSequence still tests for tiles
        // that are on their way out.
        tile->object().SetActive(false);
        tile->object().Destroy();
    }
}

Engine::Ref<RewardController> ChestRewardScreenController::CreateReward(RewardCollectedInfo& reward,
                                                                        Engine::Ref<Engine::Object> container,
                                                                        float scale) {
    auto tileObj = Engine::Assets::Get().InstantiateNow(rewardPrefab.Path(), {container, {}, 0, false});
    // Counted even if the tile can't be made, so the rewards after it keep their own places.
    ++createdRewardCounter;
    if (!tileObj) return {};
    auto* tile = tileObj->GetComponent<RewardController>();
    if (!tile) return {};
    tile->Initialize(reward.rewardData, true, reward.amount);
    tileObj->SetLocalScale(glm::vec3(scale));
    return *tile;
}

// A tile is matched to its entry by item and amount. If two entries are alike, the first tile
// takes the first and the second tile the next, because claimed ones are passed over. A tile with
// no match pays nothing.
void ChestRewardScreenController::Claim(RewardController& tile) {
    for (auto& info : allRewardCollectionInfo) {
        if (info.isClaimed || info.rewardData != tile.Item() || info.amount != tile.Amount()) continue;
        info.isClaimed = true;
        tile.ClaimReward();
        return;
    }
}

// Pays without tiles, for rewards that never got one or whose sequence was cut short. Calling it
// again does nothing.
void ChestRewardScreenController::GrantUnclaimed() {
    for (auto& info : allRewardCollectionInfo) {
        if (info.isClaimed || !info.rewardData) continue;
        info.isClaimed = true;
        RewardController::Grant(*info.rewardData, info.amount);
    }
}

void ChestRewardScreenController::OnBackButtonPressed() { Hide(); }

// Only raises a flag; SpawnSequence is waiting for it and moves on to the next reward.
void ChestRewardScreenController::OnRewardButtonPressed() { isRewardButtonPressed = true; }

void ChestRewardScreenController::OnSkipButtonPressed() {
    // The label doubles as the button's state: RewardAnimation sets exactly this text, and
    // SetSkipButtonToClose replaces it. Changing the wording here or there alone would stop the
    // button from working.
    if (isSkipping || !skipBtn || !skipBtn->interactable || !skipText || skipText->GetText() != "CLAIM ALL")
        return;
    isSkipping = true;
    // Stopped before ClaimAllSequence starts, or both routines would create and claim tiles.
    StopAllRoutines();
    if (analyticsCtrl) analyticsCtrl->SendBentoRewardSkippedAnalyticEvent();
    // The player may leave while the tiles are still appearing; Hide then pays whatever isn't
    // claimed yet.
    if (backBtn) backBtn->object().SetActive(true);
    if (currentRewardObj) currentRewardObj->SetActive(false);
    skipBtn->object().SetActive(false);
    if (rewardBtn) rewardBtn->object().SetActive(false);
    if (rewardShardImage) rewardShardImage->object().SetActive(false);
    StartRoutine(ClaimAllSequence());
}

// Plays the chest's entrance, runs the rewards one by one, then claims every tile and offers the
// way out. With no rewards, SpawnSequence returns at once and the rest still runs, so the screen
// can be closed.
Engine::Routine ChestRewardScreenController::RewardSequence() {
    co_await Engine::Wait(0.1f);
    if (chestIcon) {
        chestIcon->object().SetActive(true);
        if (chestSpawnAnim.IsSet()) {
            auto& entry = chestIcon->AnimationState().SetAnimation(0, chestSpawnAnim, false);
            // Captured as a reference that can become empty, so the wait also ends if the entry
            // goes away before completing.
            Engine::Ref<Engine::TrackEntry> spawn = entry;
            co_await Engine::Until([spawn] { return !spawn || spawn->IsComplete(); });
        }
        if (chestOpenIdleAnim.IsSet()) chestIcon->AnimationState().SetAnimation(0, chestOpenIdleAnim, true);
    }
    co_await Engine::Wait(0.1f);
    co_await SpawnSequence();
    // SpawnSequence has just shown this button as CLOSE; it is hidden while rewards are claimed
    // and comes back a second later.
    if (skipBtn) skipBtn->object().SetActive(false);
    if (rewardBtn) rewardBtn->object().SetActive(false);
    co_await Engine::NextFrame{};
    // Claiming through the tiles comes first, so that GrantUnclaimed is left with only the entries
    // that have none.
    for (auto* tile : object().GetComponentsInChildren<RewardController>(true))
        if (!tile->object().IsBeingDestroyed()) Claim(*tile);
    // Rewards without a place of their own were never shown on a tile; they are granted all the same.
    GrantUnclaimed();
    if (analyticsCtrl) analyticsCtrl->SendBentoRewardEndedAnalyticEvent();
    co_await Engine::Wait(1);
    SetSkipButtonToClose();
}

Engine::Routine ChestRewardScreenController::SpawnSequence() {
    for (std::size_t i = 0; i < allRewardCollectionInfo.size(); ++i) {
        PlaySfx(sfxCtrl, &Audio::SfxData::sfxBentoRewardSpawn);
        // Cleared for each reward, so a press meant for the last one doesn't skip the wait for
        // this one.
        isRewardButtonPressed = false;
        if (rewardBtn) rewardBtn->object().SetActive(false);
        co_await RewardAnimation(static_cast<int>(i));
        if (rewardBtn) rewardBtn->object().SetActive(true);
        co_await Engine::Until([this] { return isRewardButtonPressed; });
        if (chestIcon && chestOpenPopAnim.IsSet()) {
            // Plays the pop once and queues the looping idle behind it on the same track, so the
            // chest doesn't freeze on the pop's last frame.
            chestIcon->AnimationState().SetAnimation(0, chestOpenPopAnim, false);
            if (chestOpenIdleAnim.IsSet())
                chestIcon->AnimationState().AddAnimation(0, chestOpenIdleAnim, true, 0);
        }
        // Reached after the last reward's press, so the closing controls don't appear while a
        // reward still waits to be accepted.
        if (i + 1 == allRewardCollectionInfo.size()) {
            if (rewardBtn) rewardBtn->object().SetActive(false);
            SetSkipButtonToClose();
            co_return;
        }
    }
}

// Grows a tile from the spawn point to the front, plays the shard meter if it has one, then
// shrinks or grows it into its place in the layout. If the tile or a place is missing it returns
// early; SpawnSequence carries on, and the reward is still paid at the end.
Engine::Routine ChestRewardScreenController::RewardAnimation(int index) {
    auto& reward = allRewardCollectionInfo[static_cast<std::size_t>(index)];
    if (auto* rect = object().GetComponent<Engine::RectTransform>()) rect->ForceUpdate();
    co_await Engine::EndOfFrame{};
    auto tile = CreateReward(reward, rewardSpawnPos, 0);
    if (!tile) co_return;
    // A plain reference that doesn't notice destruction, so `tile` is tested after each wait
    // before this is used again.
    auto& tileObj = tile->object();
    Engine::Tween::Scale(tileObj, 1.0f, GrowSeconds);
    if (currentRewardContainer) Engine::Tween::Move(tileObj, currentRewardContainer->Position(), GrowSeconds);
    co_await Engine::Wait(GrowSeconds);
    if (!tile) co_return;
    if (currentRewardContainer) tileObj.SetParent(currentRewardContainer);
    if (numberPopEffectObj) {
        // Switching it off and on restarts the effect, which may still be active from the previous
        // reward.
        numberPopEffectObj->SetActive(false);
        numberPopEffectObj->SetActive(true);
    }
    co_await Engine::Wait(FrontPause);
    if (!tile) co_return;
    // From here the skip button works: with the first reward, this is the earliest moment a skip
    // is accepted.
    if (skipText) skipText->SetText("CLAIM ALL");
    if (skipBtn) skipBtn->object().SetActive(true);
    // Only gear collected in shards has a meter to fill; the others go straight to their place.
    if (reward.rewardData && reward.rewardData->rewardType == RewardType::Sharded &&
        reward.rewardData->rewardCategory == RewardCategory::Customization)
        co_await tile->AnimateMeterAndShards(reward.amount, rewardShardSourcePos, rewardShardTargetPos,
                                             rewardShardImage);
    if (!tile || !rewardTargetContainerCtrl) co_return;
    auto places = rewardTargetContainerCtrl->EnableMatchingContainer(allRewardCollectionInfo.size());
    // Choosing a container can change the layout, so it is brought up to date before sizes and
    // positions are read from it.
    if (auto* rect = object().GetComponent<Engine::RectTransform>()) rect->ForceUpdate();
    // Must come before the clamp below, whose upper bound would be 0 and its lower bound 1. With
    // four places, the fifth reward gets clamp(5, 1, 4) - 1 = 3, the last one.
    if (places.empty()) co_return;
    // A draw larger than the largest layout shares its last place.
    auto& place = places[static_cast<std::size_t>(
        std::clamp(createdRewardCounter, 1, static_cast<int>(places.size())) - 1)];
    if (!place) co_return;
    auto* tileRect = tileObj.GetComponent<Engine::RectTransform>();
    const float tileWidth = tileRect ? tileRect->Size().x : 0;
    // Scales the tile to the width of its place: a place 150 wide and a tile 300 wide give 0.5. A
    // tile with no known width keeps its size.
    const float factor = tileWidth > 0 ? place->Size().x / tileWidth : 1;
    Engine::Tween::Scale(tileObj, factor, ToPlaceSeconds);
    Engine::Tween::Move(tileObj, place->object().Position(), ToPlaceSeconds);
    co_await Engine::Wait(ToPlaceSeconds);
    // Given its new parent only after the move, so the tween runs under the old one.
    if (tile) tileObj.SetParent(place->object());
}

// The short way after a skip: removes the tiles shown so far and builds one for every reward
// directly in its place, paying each as it appears.
Engine::Routine ChestRewardScreenController::ClaimAllSequence() {
    co_await Engine::NextFrame{};
    ClearAllExistingRewardControllers();
    // Without a layout nothing is paid here; the back button is already showing, and Hide pays.
    if (!rewardTargetContainerCtrl) co_return;
    auto places = rewardTargetContainerCtrl->EnableMatchingContainer(allRewardCollectionInfo.size());
    if (auto* rect = object().GetComponent<Engine::RectTransform>()) rect->ForceUpdate();
    // Starts at 1 because the place is read before CreateReward raises the counter, whereas
    // RewardAnimation reads it afterwards. The first tile gets 1 - 1 = 0, the second 2 - 1 = 1.
    createdRewardCounter = 1;
    for (auto& info : allRewardCollectionInfo) {
        if (places.empty()) break;
        auto& place = places[static_cast<std::size_t>(
            std::clamp(createdRewardCounter, 1, static_cast<int>(places.size())) - 1)];
        auto tile = CreateReward(info, place ? place->object() : Engine::Ref<Engine::Object>{}, 1);
        PlaySfx(sfxCtrl, &Audio::SfxData::sfxBentoRewardPopEffect);
        if (tile) {
            tile->PunchReward();
            // An entry paid earlier still gets a tile, so the full set is shown, but isn't paid
            // twice.
            if (!info.isClaimed) {
                info.isClaimed = true;
                tile->ClaimReward();
            }
        }
        co_await Engine::Wait(0.1f);
    }
    // Covers rewards whose tile couldn't be made, and all of them if the layout had no places.
    GrantUnclaimed();
    co_await Engine::NextFrame{};
    SetSkipButtonToClose();
}

}  // namespace Kiro::Meta

/*
 * Fills a reward tile from an item, animates its shard count and pays the reward out; two small
 * helpers choose places for tiles and tint an icon. Initialize stores the item and its amount, and
 * ClaimReward later pays that stored amount through the static Grant and then redraws the tile.
 * The two animation routines only draw. They count up from collectedShards, so they have to run
 * before Grant adds the same shards to the item. A service that is not found makes the step that
 * needs it drop out without an error.
 */
#include "meta/chests/RewardController.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Log.h"

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/GameModifierData.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/ItemData.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/IMetaUI.h"
#include "meta/gear/KiroButtonController.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "screens/overlay/AnimateToScreenPointAdvanced.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(RewardController, "Kiro.Meta.RewardController");
REGISTER_COMPONENT(RewardTargetContainer, "Kiro.Meta.RewardTargetContainer");
REGISTER_COMPONENT(RewardTargetController, "Kiro.Meta.RewardTargetController");
REGISTER_COMPONENT(RewardAnimateIconGlow, "Kiro.Meta.RewardAnimateIconGlow");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
// The three overloads ignore an empty reference, so a tile template may leave out parts it does
// not use. For images and text they switch the whole scene object, which takes its children along.
void Show(const Engine::Ref<Engine::Image>& image, bool show) {
    if (image) image->object().SetActive(show);
}
void Show(const Engine::Ref<Engine::Text>& text, bool show) {
    if (text) text->object().SetActive(show);
}
void Show(const Engine::Ref<Engine::Object>& part, bool show) {
    if (part) part->SetActive(show);
}
}  // namespace

void RewardController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(gemAnimCtrl));
    fields.Optional(FIELD(coinAnimCtrl));
    fields.Optional(FIELD(rewardPopEffect));
    fields.Required(FIELD(rewardMeterContainerObj));
    fields.Optional(FIELD(rewardAnim));
    fields.Required(FIELD(rewardImage));
    fields.Required(FIELD(rewardImageNoGlow));
    fields.Required(FIELD(rewardMeter));
    fields.Required(FIELD(shardFrameImgNormal));
    fields.Required(FIELD(shardFrameImgDark));
    fields.Required(FIELD(shardFrameImgCompleted));
    fields.Required(FIELD(rewardNameText));
    fields.Required(FIELD(rewardAmountText));
    fields.Required(FIELD(rewardCompletedText));
    fields.Optional(FIELD(checkmarkObj));
    fields.Optional(FIELD(missingIcon));
    fields.State("ItemData", itemData);
    fields.State("Amount", amount);
    fields.State("ClaimCount", claimCount);
}

void RewardController::OnCreate() {
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    currencyCtrl = ServiceLocator::Find<ICurrencyManager>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
}

// Only AnimateMeter reads lerpValue, so a tap shortens that count but not the shard flights. A tap
// made before the count starts has no effect, because AnimateMeter sets the value back to 0.
void RewardController::OnUpdate() {
    if (Engine::Input::GetMouseButtonDown(0)) lerpValue = 1;
}

// The division is limited to 0..1 before scaling, so large prizes do not stretch the animation.
// For example, 50 gives 0.2 * 12 + 3 = 5.4, cut to 5 steps; 125 gives 9; 250 and above stay at 15.
int RewardController::ShardSteps(int valueToAdd) {
    return static_cast<int>(std::clamp(static_cast<float>(valueToAdd) / 250.0f, 0.0f, 1.0f) * 12 + 3);
}

void RewardController::Initialize(Engine::Ref<ItemData> item, bool canGlow) {
    Initialize(item, canGlow, item ? item->rewardOutputAmount : 0);
}

// The amount is kept in the tile, so a later change to the item's rewardOutputAmount does not
// alter what this tile pays. Resetting claimCount lets the same tile be filled again. With a null
// item the old pictures stay, but ClaimReward then does nothing.
void RewardController::Initialize(Engine::Ref<ItemData> item, bool canGlow, int drawnAmount) {
    itemData = item;
    amount = drawnAmount;
    claimCount = 0;
    if (!item) return;
    // A currency is drawn with its counter's picture unless it has an icon of its own.
    const auto* currency = dynamic_cast<const CurrencyData*>(item.Get());
    // The order of choice is the item's own icon, then the currency's icon, then missingIcon. For
    // an item that is not a currency the cast gives null and the middle choice is skipped.
    const Engine::Sprite& icon = item->itemIcon.IsSet()                       ? item->itemIcon
                                 : currency && currency->currencyIcon.IsSet() ? currency->currencyIcon
                                                                              : missingIcon;
    if (rewardImage) rewardImage->SetSprite(icon);
    if (rewardImageNoGlow) rewardImageNoGlow->SetSprite(icon);
    if (rewardNameText) rewardNameText->SetText(item->itemName);
    // The animator stays off until AnimateMeterAndShards needs it for the completion animation.
    if (rewardAnim) rewardAnim->SetEnabled(false);
    // Only the no-glow case switches the two pictures; with canGlow set, both keep the visibility
    // they already had.
    if (!canGlow) {
        Show(rewardImage, false);
        Show(rewardImageNoGlow, true);
    }
    Show(rewardMeterContainerObj, true);
    switch (item->rewardCategory) {
        case RewardCategory::Customization:
            // An item that is already purchased has no progress to show, and UpdateTextAndMeter
            // would return without drawing for it.
            if (item->isPurchased)
                SetToCompleted();
            else
                UpdateTextAndMeter(item->collectedShards);
            break;
        case RewardCategory::Currency:
            Show(rewardMeter, false);
            if (rewardAmountText) rewardAmountText->SetText(fmt::format("+{}", amount));
            Show(rewardAmountText, true);
            Show(shardFrameImgNormal, false);
            Show(shardFrameImgDark, true);
            break;
        case RewardCategory::GameModifier:
            Show(rewardMeter, false);
            // A modifier replaces the icon chosen above with the one used during a run. The cast
            // guards against an item whose category and class do not match.
            if (auto* modifier = dynamic_cast<GameModifierData*>(item.Get()); modifier && rewardImage)
                rewardImage->SetSprite(modifier->inGameIcon);
            if (rewardImage) rewardImage->object().SetLocalScale(glm::vec3(2.03f));
            Show(shardFrameImgNormal, false);
            Show(shardFrameImgDark, false);
            // Modifiers have no count to show, so the amount line carries the name instead.
            if (rewardAmountText) rewardAmountText->SetText(item->itemName);
            break;
    }
}

// Draws a count without storing it, so the animations can pass intermediate values. It does
// nothing once the item is purchased, which is why a claim that completes the item has to call
// SetToCompleted instead. With value 30 and neededShards 120 the text reads "30/120" and the fill
// is 0.25; the check on neededShards avoids dividing by zero.
void RewardController::UpdateTextAndMeter(int value) {
    if (!itemData || itemData->isPurchased) return;
    if (rewardAmountText) rewardAmountText->SetText(fmt::format("{}/{}", value, itemData->neededShards));
    if (rewardMeter && itemData->neededShards > 0)
        rewardMeter->fillAmount = static_cast<float>(value) / static_cast<float>(itemData->neededShards);
}

void RewardController::SetToCompleted() {
    if (rewardAnim) rewardAnim->SetEnabled(false);
    Show(shardFrameImgCompleted, true);
    Show(shardFrameImgDark, false);
    Show(shardFrameImgNormal, false);
    Show(rewardMeterContainerObj, true);
    Show(rewardMeter, false);
    Show(rewardAmountText, false);
    Show(rewardCompletedText, true);
}

void RewardController::PunchMeterText() {
    if (!rewardAmountText) return;
    auto& text = rewardAmountText->object();
    // Punches from the shard flights come about 0.15 s apart but last 0.2 s, so they overlap.
    // Stopping the running one and going back to scale 1 keeps each punch from starting at a
    // half-finished size.
    Engine::Tween::Kill(text);
    text.SetLocalScale(glm::vec3(1));
    Engine::Tween::PunchScale(text, glm::vec3(1.12f), 0.2f, 0, 0);
}

void RewardController::PunchReward() {
    Show(rewardPopEffect, true);
    Engine::Tween::PunchScale(object(), glm::vec3(1.3f), 0.25f, 0, 0);
}

// Changes the player's data and touches no tile, which is why it looks up its services itself
// instead of using the cached members. It keeps no record of earlier calls: each call pays again,
// so the caller has to make sure a reward is granted once.
void RewardController::Grant(ItemData& item, int amount) {
    switch (item.rewardCategory) {
        case RewardCategory::Customization: {
            // Read before the shards are added, so that the unlock and its analytics event happen
            // only on the grant that crosses the threshold. With 45 of 50 shards, a grant of 10
            // stores 55 and unlocks the item; the surplus stays in collectedShards. Later grants
            // still add shards but leave at the break.
            const bool wasPurchased = item.isPurchased;
            item.collectedShards += amount;
            if (wasPurchased || item.collectedShards < item.neededShards) break;
            item.isPurchased = true;
            auto currencies = ServiceLocator::Find<ICurrencyManager>();
            if (auto analytics = ServiceLocator::Find<Analytics::IFirebaseAnalytics>())
                analytics->SendGearUnlockAnalyticEvent(
                    item.itemName, Analytics::AnalyticGearUnlockType::Shards, item.neededShards,
                    currencies ? currencies->GetAvailableAmount(CurrencyType::Coin) : 0);
            break;
        }
        case RewardCategory::GameModifier: {
            auto* modifier = dynamic_cast<GameModifierData*>(&item);
            auto game = ServiceLocator::Find<Game::IGame>();
            auto meta = game ? game->MetaData() : Engine::Ref<MetaData>{};
            if (!modifier || !meta) break;
            // One modifier is queued per call, whatever the amount says.
            meta->allSavedGameModifiers.push_back({modifier->type});
            // The button is told only if the hub is present; the modifier is stored in either
            // case.
            if (auto hub = ServiceLocator::Find<IMetaUI>(); hub && hub->KiroButtonCtrl())
                hub->KiroButtonCtrl()->SetModifierAdded();
            break;
        }
        case RewardCategory::Currency: {
            auto* currency = dynamic_cast<CurrencyData*>(&item);
            auto currencies = ServiceLocator::Find<ICurrencyManager>();
            if (!currency || !currencies) break;
            // Coins and gems are the only currencies credited here; any other currency type passes
            // through without effect.
            if (currency->currencyType == CurrencyType::Coin || currency->currencyType == CurrencyType::Gem)
                currencies->AddAmount(amount, currency->currencyType);
            break;
        }
    }
}

// claimCount feeds IsClaimed() but does not stop a second payment, so callers check IsClaimed()
// first. The tile is redrawn after Grant because isPurchased may have just changed: a claim that
// completes the item then shows the completed frame instead of the meter.
void RewardController::ClaimReward() {
    if (!itemData) return;
    ++claimCount;
    Grant(*itemData, amount);
    switch (itemData->rewardCategory) {
        case RewardCategory::Customization:
            if (itemData->isPurchased)
                SetToCompleted();
            else
                UpdateTextAndMeter(itemData->collectedShards);
            break;
        case RewardCategory::Currency:
            if (auto* currency = dynamic_cast<CurrencyData*>(itemData.Get())) {
                if (currency->currencyType == CurrencyType::Gem) FlyCurrency(gemAnimCtrl);
                if (currency->currencyType == CurrencyType::Coin) FlyCurrency(coinAnimCtrl);
            }
            break;
        case RewardCategory::GameModifier:
            break;
    }
}

// Needs a parent, because the flying icons are created beside the tile and not inside it.
void RewardController::FlyCurrency(const Engine::TemplateRef& flyIn) {
    // The amount is already credited; the icons only show it going home.
    if (flyIn.Path().empty() || !object().Parent()) return;
    auto* currency = dynamic_cast<CurrencyData*>(itemData.Get());
    if (!currency || !currencyCtrl) return;
    const glm::vec3 target = currencyCtrl->GetCurrencyPos(currency->currencyType);
    if (target == glm::vec3(0)) return;  // no counter on screen to fly to
    auto flight = Engine::Assets::Get().InstantiateNow(flyIn.Path(), {*object().Parent(), {}, 0, false});
    if (!flight) return;
    int i = 0;
    for (auto* icon : flight->GetComponentsInChildren<UI::AnimateToScreenPointAdvanced>(true)) {
        icon->SetTarget(target);
        // Staggers the icons so that they leave one after another: 0 s, 0.06 s, 0.12 s and so on.
        icon->SetDelay(0.06f * static_cast<float>(i++));
        // Switching off and on gives each icon a fresh activation after its target and delay have
        // been set.
        icon->object().SetActive(false);
        icon->object().SetActive(true);
    }
    if (sfxCtrl && sfxCtrl->Data()) sfxCtrl->Play(&sfxCtrl->Data()->sfxCountUpCoins, false, true);
}

// Leaves collectedShards alone. A claim that completes the item while this is running would stop
// the count, since UpdateTextAndMeter ignores purchased items, so the claim belongs after it.
Engine::Routine RewardController::AnimateMeterAndShards(int valueToAdd, Engine::Ref<Engine::Object> source,
                                                        Engine::Ref<Engine::Object> target,
                                                        Engine::Ref<Engine::Image> shardImage) {
    if (!itemData) co_return;
    const int start = itemData->collectedShards;
    // The final count stops at neededShards even when the prize is larger: 45 of 50 plus 10 ends
    // at 50.
    const int end = std::clamp(start + valueToAdd, 0, std::max(0, itemData->neededShards));
    UpdateTextAndMeter(start);
    if (shardImage) shardImage->SetSprite(itemData->itemIcon);
    constexpr float FlightSeconds = 0.15f;
    const int steps = ShardSteps(valueToAdd);
    const float stepValue = static_cast<float>(valueToAdd) / static_cast<float>(steps);
    // The loop includes both ends, so there is one flight more than steps, and the first one lands
    // on the unchanged start value. Adding 50 to 20 gives 5 steps of 10: six flights showing 20,
    // 30, 40, 50, 60 and 70, about 0.9 s in all.
    for (int i = 0; i <= steps; ++i) {
        if (shardImage && source && target) {
            auto& shard = shardImage->object();
            shard.SetPosition(source->Position());
            shard.SetLocalScale(glm::vec3(0.2f));
            shard.SetActive(true);
            Engine::Tween::Move(shard, target->Position(), FlightSeconds);
            Engine::Tween::Scale(shard, 1.0f, FlightSeconds);
        }
        co_await Engine::Wait(FlightSeconds);
        if (sfxCtrl && sfxCtrl->Data()) sfxCtrl->Play(&sfxCtrl->Data()->sfxBentoRewardCountUp, false, true);
        if (shardImage) shardImage->object().SetActive(false);
        // Rounding the step down keeps the numbers whole but can fall short. Adding 10 takes 3
        // steps of 3 and reaches only 9 more, so the update after the loop is needed to show the
        // exact end.
        UpdateTextAndMeter(start + i * static_cast<int>(std::floor(stepValue)));
        PunchMeterText();
    }
    UpdateTextAndMeter(end);
    co_await Engine::Wait(0.1f);
    if (end < itemData->neededShards || !rewardAnim) co_return;
    rewardAnim->SetEnabled(true);
    rewardAnim->SetTrigger("Complete");
    if (sfxCtrl && sfxCtrl->Data())
        sfxCtrl->Play(&sfxCtrl->Data()->sfxBentoRewardShardsComplete, false, true);
    // The wait holds its own copy of the reference and also ends when that is empty, so it does
    // not hang if the animator goes away. For the same reason rewardAnim is tested again
    // afterwards.
    auto anim = rewardAnim;
    co_await Engine::Until([anim] { return !anim || anim->GetCurrentState().normalizedTime >= 0.98f; });
    if (rewardAnim) rewardAnim->SetEnabled(false);
}

Engine::Routine RewardController::AnimateMeter(int valueToAdd) {
    if (!itemData) co_return;
    const int start = itemData->collectedShards;
    const int end = std::clamp(start + valueToAdd, 0, std::max(0, itemData->neededShards));
    UpdateTextAndMeter(start);
    lerpValue = 0;
    // The test has to include 1. A tap sets lerpValue to exactly 1, and the loop must run once
    // more, with the value clamped, to draw the end count. Going from 10 to 20 shows 15 halfway.
    while (lerpValue <= 1) {
        lerpValue += Engine::Time::Delta();
        UpdateTextAndMeter(static_cast<int>(
            static_cast<float>(start) + static_cast<float>(end - start) * std::clamp(lerpValue, 0.0f, 1.0f)));
        co_await Engine::NextFrame{};
    }
}

// ---- reward places

void RewardTargetContainer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(mainTargetContainer));
    fields.Required(FIELD(allRewardContainers));
}

// Zero rewards returns before any layout is touched, which also keeps the subtraction below from
// wrapping around. With three layouts, 2 rewards pick index 1, and 5 rewards pick index 2. The
// result can therefore hold fewer places than rewards, or none if the chosen entry is empty, so
// callers go by its size.
std::vector<Engine::Ref<Engine::RectTransform>> RewardTargetContainer::EnableMatchingContainer(
    std::size_t count) {
    std::vector<Engine::Ref<Engine::RectTransform>> places;
    if (count == 0 || allRewardContainers.empty()) return places;
    const std::size_t pick = std::min(count, allRewardContainers.size()) - 1;
    for (std::size_t i = 0; i < allRewardContainers.size(); ++i)
        if (allRewardContainers[i]) allRewardContainers[i]->SetActive(i == pick);
    if (auto& layout = allRewardContainers[pick])
        for (auto* place : layout->GetComponentsInChildren<RewardTargetController>(true))
            if (auto* rect = place->GetComponent<Engine::RectTransform>()) places.emplace_back(*rect);
    return places;
}

void RewardTargetController::Describe(Engine::Fields& fields) { Component::Describe(fields); }

// ---- icon glow

void RewardAnimateIconGlow::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(targetColor));
    fields.Optional(FIELD(targetGlowMultiplier));
    fields.Optional(FIELD(image));
}

// The base tint is taken once, before OnUpdate first changes it; reading it later would pick up a
// tint that is already lightened.
void RewardAnimateIconGlow::OnCreate() {
    if (!image) image = GetComponent<Engine::Image>();
    if (image) baseColor = image->color;
}

void RewardAnimateIconGlow::OnUpdate() {
    if (!image) return;
    // The interface has no additive shader of its own: the added colour lightens the picture's tint.
    const float k = std::clamp(targetGlowMultiplier * targetColor.a, 0.0f, 1.0f);
    // Mixes from baseColor and not from the current colour, so the glow does not build up from
    // frame to frame. A base red of 0.5 with target 1 and k 0.5 gives 0.75. Alpha stays that of
    // the base, and a colour set on the image by other code is overwritten on the next update.
    image->color = Engine::Color{baseColor.r + (targetColor.r - baseColor.r) * k,
                                 baseColor.g + (targetColor.g - baseColor.g) * k,
                                 baseColor.b + (targetColor.b - baseColor.b) * k, baseColor.a};
}

}  // namespace Kiro::Meta

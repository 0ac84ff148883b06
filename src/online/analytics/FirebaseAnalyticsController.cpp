/*
 * Builds every analytics event of the game and hands it to the analytics backend. The Send methods
 * pair their arguments with parameter names and pass the list to InvokeEvent, which puts play
 * time, round count and XP level in front and logs the result. Three events, app_active,
 * rewarded_video_ad_completed and round_ended, then go through MirrorToAttribution as well, with
 * the same list. The game, XP and currency services are found in OnCreate; where one is absent,
 * placeholder values are sent instead of dropping the event.
 */
#include "online/analytics/FirebaseAnalyticsController.h"

#include "backends/Backends.h"
#include "core/game/GameData.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaData.h"
#include "meta/gear/CharacterData.h"
#include "meta/progression/IPlayerXP.h"
#include "meta/progression/PlayerXPData.h"
#include "online/analytics/Attribution.h"

namespace Kiro::Analytics {

REGISTER_COMPONENT(FirebaseAnalyticsController, "Kiro.Analytics.FirebaseAnalyticsController");

using P = AnalyticParam;
using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {

// A parameter value can be a text, a whole number or a real one but not a bool, so switches are
// sent as 1 or 0.
std::int64_t Flag(bool on) { return on ? 1 : 0; }

}  // namespace

void FirebaseAnalyticsController::Describe(Engine::Fields& fields) { Component::Describe(fields); }

void FirebaseAnalyticsController::OnCreate() {
    // The results are kept as they come, and each use below tests the reference first, so a
    // service that was not found costs only its values.
    gameCtrl = ServiceLocator::Current()->Get<Game::IGame>();
    playerXpCtrl = ServiceLocator::Current()->Get<Meta::IPlayerXP>();
    currencyCtrl = ServiceLocator::Current()->Get<Meta::ICurrencyManager>();
}

void FirebaseAnalyticsController::OnApplicationPause(bool paused) {
    // Only the return to the foreground is reported; going to the background sends nothing.
    if (!paused) SendAppActive();
}

// The one path to the analytics backend. Fields keep their order: the three common ones, then the
// caller's. Nothing is merged, so app_active's own xp_level follows the common xp_level as a
// second field, whereas the attribution copy keeps a single entry.
void FirebaseAnalyticsController::InvokeEvent(AnalyticEvent eventType,
                                              const AnalyticsParameters& parameters) {
    auto common = ReadCommon();
    std::vector<Backends::AnalyticsField> fields;
    // Room for the three common fields, so the list is allocated once: app_active with its 12 own
    // parameters needs 15.
    fields.reserve(parameters.size() + 3);
    fields.push_back({NameOf(P::playtime), common.playtime});
    fields.push_back({NameOf(P::numberOfRounds), common.numberOfRounds});
    fields.push_back({NameOf(P::xp_level), common.xpLevel});
    for (auto& p : parameters) {
        Backends::AnalyticsField f{NameOf(p.name), {}};
        // Assigns whichever alternative the variant holds, so a number is handed over as a number
        // and not as text, unlike in the attribution copy.
        std::visit([&](auto& v) { f.value = v; }, p.value);
        fields.push_back(std::move(f));
    }
    Backends::Analytics().LogEvent(NameOf(eventType), fields);
}

FirebaseAnalyticsController::Common FirebaseAnalyticsController::ReadCommon() {
    // Two things can be absent, the service and its data, and both end as a null pointer here; the
    // matching values then become 0.
    auto gameData = gameCtrl ? gameCtrl->Data() : nullptr;
    auto xpData = playerXpCtrl ? playerXpCtrl->Data() : nullptr;
    // Filled by position in the order of Common's fields. The last two are both 64-bit integers,
    // so swapping them would still compile and send rounds as level.
    return {gameData ? gameData->totalPlaytime : 0.0, std::int64_t{gameData ? gameData->numberOfRounds : 0},
            std::int64_t{xpData ? xpData->currentLevel : 0}};
}

void FirebaseAnalyticsController::MirrorToAttribution(AnalyticEvent eventType,
                                                      const AnalyticsParameters& parameters) {
    // Read anew instead of being passed on from InvokeEvent, which keeps its own reading local.
    // The parameters are the caller's list, unchanged.
    auto common = ReadCommon();
    Attribution::Mirror(eventType, common.playtime, common.numberOfRounds, common.xpLevel, parameters);
}

void FirebaseAnalyticsController::Initialize() {
    // Collection is switched on before the first app_active is logged, so the order of these two
    // calls matters.
    Backends::Analytics().SetCollectionEnabled(true);
    SendAppActive();
}

// Takes a snapshot of the player's state: bento slots, balances, XP and the selected character.
// Called by Initialize and on each return to the foreground, so it has to cope with services or
// data that are not there yet.
void FirebaseAnalyticsController::SendAppActive() {
    auto meta = gameCtrl ? gameCtrl->MetaData() : nullptr;
    auto xpData = playerXpCtrl ? playerXpCtrl->Data() : nullptr;
    std::string character;
    if (meta)
        for (auto& c : meta->allCharacters)
            if (c && c->isSelected) {
                // The first selected character wins. Empty entries are skipped, and with no meta
                // data or no selection the name stays an empty text, which is still sent.
                character = c->itemName;
                break;
            }
    // Slots count from 0 here but from 1 in the parameter names, so tier(0) is
    // bento_box_slot1_tier. Without meta data the tier is -1, which keeps it apart from a tier of
    // 0.
    auto tier = [&](int slot) { return meta ? meta->GetBentoTier(slot) : -1; };
    // Same rule for the time, as a real number: -1.0 when there is no meta data.
    auto time = [&](int slot) { return meta ? meta->GetBentoUnlockTime(slot) : -1.0; };
    // A missing currency service reads as a balance of 0, so the event alone cannot tell it from
    // an empty purse.
    auto amount = [&](Meta::CurrencyType type) {
        return currencyCtrl ? currencyCtrl->GetAvailableAmount(type) : 0;
    };
    // Built once and used for both destinations, so the log and the attribution copy describe the
    // same moment even though the common values are read twice.
    AnalyticsParameters own{
        {P::bento_box_slot1_tier, tier(0)},
        {P::bento_box_slot2_tier, tier(1)},
        {P::bento_box_slot3_tier, tier(2)},
        {P::bento_box_slot1_unlock_time, time(0)},
        {P::bento_box_slot2_unlock_time, time(1)},
        {P::bento_box_slot3_unlock_time, time(2)},
        {P::bento_boxes_count, meta ? meta->GetCurrentBentoBoxesCount() : 0},
        {P::coin_meter, amount(Meta::CurrencyType::Coin)},
        {P::gem_meter, amount(Meta::CurrencyType::Gem)},
        {P::xp_meter, xpData ? xpData->CurrentXP() : 0},
        {P::xp_level, xpData ? xpData->currentLevel : 0},
        {P::character_type, character},
    };
    // Logged first, then mirrored; the other two mirrored events keep this order.
    InvokeEvent(AnalyticEvent::app_active, own);
    MirrorToAttribution(AnalyticEvent::app_active, own);
}

void FirebaseAnalyticsController::SendTutorialStartedAnalyticEvent(int tutorialId) {
    InvokeEvent(AnalyticEvent::tutorial_started, {{P::tutorial_id, tutorialId}});
}

// The arguments come segment first, tutorial second, while the event lists the tutorial first. A
// call with (2, 5) sends tutorial_id 5 and tutorial_segment_id 2; both are ints, so a swapped call
// would compile.
void FirebaseAnalyticsController::SendTutorialSegmentAnalyticEvent(int tutorialIndex, int tutorialId) {
    InvokeEvent(AnalyticEvent::tutorial_segment,
                {{P::tutorial_id, tutorialId}, {P::tutorial_segment_id, tutorialIndex}});
}

void FirebaseAnalyticsController::SendTutorialEndedAnalyticEvent(int tutorialId) {
    InvokeEvent(AnalyticEvent::tutorial_ended, {{P::tutorial_id, tutorialId}});
}

void FirebaseAnalyticsController::SendShopOpenAnalyticEvent(AnalyticShopSource analyticShopSource,
                                                            AnalyticShopType analyticShopType, int coins,
                                                            int gems) {
    // The enums travel as their names: a mini shop opened from the revive screen sends shop_source
    // "revive" and shop_type "mini". The balances are the caller's and are not read from the
    // currency service.
    InvokeEvent(AnalyticEvent::shop_open, {{P::shop_source, NameOf(analyticShopSource)},
                                           {P::shop_type, NameOf(analyticShopType)},
                                           {P::coin_meter, coins},
                                           {P::gem_meter, gems}});
}

// All three costs are floats, gems and coins included, so they are logged as real numbers. Each is
// sent whatever its value, a 0 too.
void FirebaseAnalyticsController::SendShopPurchaseStartedAnalyticEvent(AnalyticShopType analyticShopType,
                                                                       const std::string& packageName,
                                                                       float currentCashCost,
                                                                       float currentGemCost,
                                                                       float currentCoinCost) {
    InvokeEvent(AnalyticEvent::shop_purchase_started, {{P::shop_type, NameOf(analyticShopType)},
                                                       {P::package_name, packageName},
                                                       {P::cash_cost, currentCashCost},
                                                       {P::gem_cost, currentGemCost},
                                                       {P::coin_cost, currentCoinCost}});
}

// After the costs come six ints in coin and gem pairs: balance, amount added, final balance. They
// are sent as given, with no check that balance and addition make up the final figure, so the
// caller must keep the order and the sums right.
void FirebaseAnalyticsController::SendShopPurchaseConfirmedAnalyticEvent(
    AnalyticShopType analyticShopType, const std::string& packageName, float cashCost, float gemCost,
    float coinCost, int coinMeter, int gemMeter, int coinsAdded, int gemsAdded, int coinsFinal,
    int gemsFinal) {
    InvokeEvent(AnalyticEvent::shop_purchase_confirm, {{P::shop_type, NameOf(analyticShopType)},
                                                       {P::package_name, packageName},
                                                       {P::cash_cost, cashCost},
                                                       {P::gem_cost, gemCost},
                                                       {P::coin_cost, coinCost},
                                                       {P::coin_meter, coinMeter},
                                                       {P::gem_meter, gemMeter},
                                                       {P::coin_added, coinsAdded},
                                                       {P::gem_added, gemsAdded},
                                                       {P::coin_final, coinsFinal},
                                                       {P::gem_final, gemsFinal}});
}

void FirebaseAnalyticsController::SendShopPurchaseCanceledAnalyticEvent(const std::string& failureReason) {
    // Carries only the reason text; neither the package nor the shop type is part of this event.
    InvokeEvent(AnalyticEvent::shop_purchase_cancelled, {{P::shop_error_message, failureReason}});
}

void FirebaseAnalyticsController::SendBentoInfoPopUpAnalyticEvent(int bentoBoxTier, float unlockTime,
                                                                  int discardCoinCost, int openGemCost) {
    // The same tier, time and cost names are used by bento_discard, so the two events can be
    // compared field by field.
    InvokeEvent(AnalyticEvent::bento_info_pop_up, {{P::bento_tier, bentoBoxTier},
                                                   {P::bento_unlock_time, unlockTime},
                                                   {P::bento_discard_coin_cost, discardCoinCost},
                                                   {P::bento_open_gem_cost, openGemCost}});
}

void FirebaseAnalyticsController::SendBentoDiscardAnalyticEvent(int bentoBoxTier, float unlockTime,
                                                                int discardCoinCost, int openGemCost,
                                                                const std::string& bentoDiscardType) {
    // Differs from the info pop-up by bento_discard_type, a free text that the caller words and no
    // enum restricts.
    InvokeEvent(AnalyticEvent::bento_discard, {{P::bento_tier, bentoBoxTier},
                                               {P::bento_unlock_time, unlockTime},
                                               {P::bento_discard_type, bentoDiscardType},
                                               {P::bento_discard_coin_cost, discardCoinCost},
                                               {P::bento_open_gem_cost, openGemCost}});
}

void FirebaseAnalyticsController::SendBentoOpenAnalyticEvent(int bentoBoxTier, float unlockTime,
                                                             int openGemCost, int bentoRewardsCoins,
                                                             int bentoRewardsShards) {
    // Leaves out the discard cost and adds what the box gave, coins and shards as separate
    // amounts.
    InvokeEvent(AnalyticEvent::bento_open, {{P::bento_tier, bentoBoxTier},
                                            {P::bento_unlock_time, unlockTime},
                                            {P::bento_open_gem_cost, openGemCost},
                                            {P::bento_reward_coins, bentoRewardsCoins},
                                            {P::bento_reward_shards, bentoRewardsShards}});
}

void FirebaseAnalyticsController::SendBentoRewardSkippedAnalyticEvent() {
    // An empty list still gives a full event, since InvokeEvent adds the three common values.
    InvokeEvent(AnalyticEvent::bento_reward_skip, {});
}

void FirebaseAnalyticsController::SendBentoRewardEndedAnalyticEvent() {
    InvokeEvent(AnalyticEvent::bento_reward_ended, {});
}

// Shared by gear_unlock, gear_purchase_started and gear_purchase_cancelled, which differ only in
// the event name. coinMeter is sent as currency_meter next to the unlock type: (Gems, 50, 120)
// gives gear_unlock_type "Gems", gear_unlock_cost 50 and currency_meter 120. The caller decides
// which balance that is.
void FirebaseAnalyticsController::Gear(AnalyticEvent eventType, const std::string& gearItemName,
                                       AnalyticGearUnlockType gearUnlockType, int unlockCost, int coinMeter) {
    InvokeEvent(eventType, {{P::gear_item_name, gearItemName},
                            {P::gear_unlock_type, NameOf(gearUnlockType)},
                            {P::gear_unlock_cost, unlockCost},
                            {P::currency_meter, coinMeter}});
}

void FirebaseAnalyticsController::SendGearUnlockAnalyticEvent(const std::string& gearItemName,
                                                              AnalyticGearUnlockType gearUnlockType,
                                                              int unlockCost, int coinMeter) {
    Gear(AnalyticEvent::gear_unlock, gearItemName, gearUnlockType, unlockCost, coinMeter);
}

void FirebaseAnalyticsController::SendGearEquippedAnalyticEvent(const std::string& gearItemName,
                                                                const std::string& gearCategory) {
    // Equipping has no price, so this event bypasses Gear and sends the category in place of type,
    // cost and balance.
    InvokeEvent(AnalyticEvent::gear_equipped,
                {{P::gear_item_name, gearItemName}, {P::gear_category, gearCategory}});
}

void FirebaseAnalyticsController::SendGearPurchaseStartedAnalyticEvent(const std::string& gearItemName,
                                                                       AnalyticGearUnlockType gearUnlockType,
                                                                       int unlockCost, int coinMeter) {
    Gear(AnalyticEvent::gear_purchase_started, gearItemName, gearUnlockType, unlockCost, coinMeter);
}

void FirebaseAnalyticsController::SendGearPurchaseCanceledAnalyticEvent(const std::string& gearItemName,
                                                                        AnalyticGearUnlockType gearUnlockType,
                                                                        int unlockCost, int coinMeter) {
    Gear(AnalyticEvent::gear_purchase_cancelled, gearItemName, gearUnlockType, unlockCost, coinMeter);
}

// The caller picks the event, because the same switch exists as options_sfx and game_paused_sfx.
// turnOn is passed on as it is, not reduced to 1 or 0 by Flag.
void FirebaseAnalyticsController::SendSfxAnalyticEvent(AnalyticEvent eventType, int turnOn) {
    InvokeEvent(eventType, {{P::sfx_enabled, turnOn}});
}

void FirebaseAnalyticsController::SendMusicAnalyticEvent(AnalyticEvent eventType, int turnOn) {
    // The music counterpart, for options_music or game_paused_music; only the parameter name
    // differs.
    InvokeEvent(eventType, {{P::music_enabled, turnOn}});
}

void FirebaseAnalyticsController::SendRewardedVideoAdCompletedAnlyticEvent(
    Ad::PlacementType currentPlacementType) {
    // The placement goes out as its enumerator's name, so PlacementType has to be reflected like
    // the analytics enums for NameOf to work on it.
    AnalyticsParameters own{{P::ad_placement, NameOf(currentPlacementType)}};
    InvokeEvent(AnalyticEvent::rewarded_video_ad_completed, own);
    MirrorToAttribution(AnalyticEvent::rewarded_video_ad_completed, own);
}

void FirebaseAnalyticsController::SendRoundEndAnalyticEvent(
    int collectedXP, const std::string& currentSegment, int collectedCoins, int currentChestIndex,
    int letterCountNomki, int letterCountKiro, int totalDistance, int reviveCounter,
    bool isFastForwardSelected, bool isShieldSelected, int bentoScore, float bentoFill, int totalCoins,
    int totalGems, float roundPlaytime, int distanceRecord) {
    // Several names change on the way: currentChestIndex becomes bento_tier, bentoScore becomes
    // bento_meter_count and bentoFill becomes bento_meter_percentage, which is sent unscaled, so
    // 0.5 stays 0.5. The list follows its own order rather than the argument order, so check each
    // pair by name when adding one.
    AnalyticsParameters own{
        {P::segment_name, currentSegment},
        {P::xp_reward, collectedXP},
        {P::coin_reward, collectedCoins},
        {P::bento_tier, currentChestIndex},
        {P::letters_nomki, letterCountNomki},
        {P::letters_kiro, letterCountKiro},
        {P::distance, totalDistance},
        {P::revive_amount, reviveCounter},
        {P::booster_fastForward, Flag(isFastForwardSelected)},
        {P::booster_shield, Flag(isShieldSelected)},
        {P::bento_meter_count, bentoScore},
        {P::bento_meter_percentage, bentoFill},
        {P::coin_final, totalCoins},
        {P::gem_final, totalGems},
        {P::round_playtime, roundPlaytime},
        {P::distanceRecord, distanceRecord},
    };
    // The common values are added here, so the round count and play time are those the game data
    // holds at this call; a caller that updates them for the finished round decides by its order
    // which state is reported.
    InvokeEvent(AnalyticEvent::round_ended, own);
    MirrorToAttribution(AnalyticEvent::round_ended, own);
}

}  // namespace Kiro::Analytics

/*
 * Gives senders typed constants for event names, parameter names and the fixed texts of a few
 * parameters. Each enum is followed by a REFLECT_ENUM that repeats its list, and NameOf turns an
 * enumerator into text through the enum's traits. The analytics log and the events mirrored to
 * attribution both take their names from NameOf, so renaming an enumerator here changes what both
 * of them receive.
 */
#pragma once
// The analytics vocabulary. The names sent are the enumerators' names exactly as written, and the order
// gives their numbers.

#include <string>

#include "engine/assets/Fields.h"

namespace Kiro::Analytics {

// clang-format off
enum class AnalyticEvent {
    // Some spellings differ from the methods that send them:
    // SendShopPurchaseConfirmedAnalyticEvent sends shop_purchase_confirm, and the two Canceled
    // methods send names ending in "cancelled". Search by enumerator to find the sender.
    tutorial_started, tutorial_segment, tutorial_ended, round_started, revive_pop_up, player_revived,
    round_ended, distance_record, no_free_slot, shop_open, shop_purchase_started, shop_purchase_confirm,
    shop_purchase_cancelled, bento_info_pop_up, bento_discard, bento_open, bento_reward_skip,
    bento_reward_ended, app_active, options_pop_open, options_music, options_sfx, options_privacy_link,
    options_terms_of_service, options_support, gear_unlock, gear_screen_open, gear_equipped,
    gear_purchase_started, gear_purchase_cancelled, gear_screen_closed, game_paused_music, game_paused_sfx,
    game_paused_home, game_paused_resume, shop_closed, rewarded_video_ad_completed, rewarded_video_ad_started,
    rewarded_video_requested, rewarded_video_ad_closed, rewarded_video_ad_failed,
};
// Holds the same names in the same order as the enum above. NameOf depends on the reflected data,
// so an event added to one list belongs at the same place in the other.
REFLECT_ENUM(AnalyticEvent,
    tutorial_started, tutorial_segment, tutorial_ended, round_started, revive_pop_up, player_revived,
    round_ended, distance_record, no_free_slot, shop_open, shop_purchase_started, shop_purchase_confirm,
    shop_purchase_cancelled, bento_info_pop_up, bento_discard, bento_open, bento_reward_skip,
    bento_reward_ended, app_active, options_pop_open, options_music, options_sfx, options_privacy_link,
    options_terms_of_service, options_support, gear_unlock, gear_screen_open, gear_equipped,
    gear_purchase_started, gear_purchase_cancelled, gear_screen_closed, game_paused_music, game_paused_sfx,
    game_paused_home, game_paused_resume, shop_closed, rewarded_video_ad_completed, rewarded_video_ad_started,
    rewarded_video_requested, rewarded_video_ad_closed, rewarded_video_ad_failed)

enum class AnalyticParam {
    // Snake case and camel case are mixed (round_playtime, numberOfRounds), and because the
    // spelling is what gets sent, tidying it would start a new parameter name. distanceRecord here
    // is a parameter of round_ended, while distance_record is an event.
    playtime, numberOfRounds, tutorial_id, tutorial_segment_id, xp_meter, xp_level, character_type,
    coin_meter, gem_meter, bento_slot_available, segment_name, round_playtime, bento_meter_count,
    bento_meter_percentage, bento_tier, letters_nomki, letters_kiro, distance, revive_amount,
    booster_fastForward, booster_shield, distanceRecord, revive_type, gem_revive_cost, gem_final, xp_reward,
    coin_reward, coin_final, bento_box_slot1_tier, bento_box_slot1_unlock_time, bento_box_slot2_tier,
    bento_box_slot2_unlock_time, bento_box_slot3_tier, bento_box_slot3_unlock_time, bento_box_bounced_tier,
    bento_boxes_count, shop_source, shop_type, package_name, cash_cost, gem_cost, coin_cost, coin_added,
    gem_added, shop_error_message, bento_unlock_time, bento_discard_type, bento_discard_coin_cost,
    bento_open_gem_cost, bento_reward_coins, bento_reward_shards, music_enabled, sfx_enabled, gear_item_name,
    gear_unlock_type, gear_unlock_cost, currency_meter, gear_source, gear_category, paused_resume_source,
    ad_placement,
};
// Must stay in step with AnalyticParam above, like the event list.
REFLECT_ENUM(AnalyticParam,
    playtime, numberOfRounds, tutorial_id, tutorial_segment_id, xp_meter, xp_level, character_type,
    coin_meter, gem_meter, bento_slot_available, segment_name, round_playtime, bento_meter_count,
    bento_meter_percentage, bento_tier, letters_nomki, letters_kiro, distance, revive_amount,
    booster_fastForward, booster_shield, distanceRecord, revive_type, gem_revive_cost, gem_final, xp_reward,
    coin_reward, coin_final, bento_box_slot1_tier, bento_box_slot1_unlock_time, bento_box_slot2_tier,
    bento_box_slot2_unlock_time, bento_box_slot3_tier, bento_box_slot3_unlock_time, bento_box_bounced_tier,
    bento_boxes_count, shop_source, shop_type, package_name, cash_cost, gem_cost, coin_cost, coin_added,
    gem_added, shop_error_message, bento_unlock_time, bento_discard_type, bento_discard_coin_cost,
    bento_open_gem_cost, bento_reward_coins, bento_reward_shards, music_enabled, sfx_enabled, gear_item_name,
    gear_unlock_type, gear_unlock_cost, currency_meter, gear_source, gear_category, paused_resume_source,
    ad_placement)
// clang-format on

/// Values of shop_source.
enum class AnalyticShopSource { mainIcon, gears, booster, revive, coin_meter, gem_meter };
// coin_meter and gem_meter are also AnalyticParam names; the scoped enums keep them apart, and
// here they are texts sent as a value.
REFLECT_ENUM(AnalyticShopSource, mainIcon, gears, booster, revive, coin_meter, gem_meter)

/// Values of shop_type.
enum class AnalyticShopType { main, mini };
// Sent as the text "main" or "mini".
REFLECT_ENUM(AnalyticShopType, main, mini)

/// Values of gear_unlock_type.
enum class AnalyticGearUnlockType { Shards, Coins, Gems };
// Capitalised, unlike the other values, and sent that way: "Shards", "Coins" or "Gems".
REFLECT_ENUM(AnalyticGearUnlockType, Shards, Coins, Gems)

/// An enumerator's name as sent ("round_started").
template <class E>
std::string NameOf(E value) {
    // The traits read the enumerator through a pointer, so the by-value parameter is passed by
    // address; it lives until the call returns. NameOf(AnalyticShopType::mini) gives "mini".
    return Engine::TraitsOf<E>().toText(&value);
}

}  // namespace Kiro::Analytics

// The analytics of the run's journeys, as they are written on the device: every event a journey sends
// is one of the catalogue's, with the three common values first, then its own parameters in the
// catalogue's order and kinds; and each journey sends the events its screens stand for.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "backends/local/LocalAnalytics.h"
#include "playtest/Journey.h"

namespace {

namespace fs = std::filesystem;

// Every event's own parameters after the common three, each as name:kind (t text, w whole, r real).
const std::map<std::string, std::string>& Catalogue() {
    // Built on the first call and kept until the program ends, so the returned reference and
    // iterators into the map stay valid. CheckLine compares each text character for character with
    // the shape it builds, so the parameters stand in sending order with exactly one space between
    // them, also where a text is split over several source lines. An empty text means that the
    // event carries the three common values alone.
    static const std::map<std::string, std::string> events{
        {"tutorial_started", "tutorial_id:w"},
        {"tutorial_segment", "tutorial_id:w tutorial_segment_id:w"},
        {"tutorial_ended", "tutorial_id:w"},
        {"round_started",
         "xp_meter:w xp_level:w character_type:t coin_meter:w gem_meter:w bento_slot_available:w"},
        {"revive_pop_up",
         "segment_name:t round_playtime:r bento_meter_count:w bento_meter_percentage:r bento_tier:w "
         "letters_nomki:w letters_kiro:w distance:w revive_amount:w booster_fastForward:w booster_shield:w "
         "coin_reward:w gem_meter:w distanceRecord:w"},
        {"player_revived",
         "revive_type:t gem_revive_cost:w segment_name:t round_playtime:r bento_meter_count:w "
         "bento_meter_percentage:r bento_tier:w distance:r letters_nomki:w letters_kiro:w revive_amount:w "
         "booster_fastForward:w booster_shield:w gem_meter:w gem_final:w distanceRecord:w"},
        {"round_ended",
         "segment_name:t xp_reward:w coin_reward:w bento_tier:w letters_nomki:w letters_kiro:w distance:w "
         "revive_amount:w booster_fastForward:w booster_shield:w bento_meter_count:w "
         "bento_meter_percentage:r coin_final:w gem_final:w round_playtime:r distanceRecord:w"},
        {"distance_record", "distance:r"},
        {"no_free_slot",
         "bento_box_slot1_tier:w bento_box_slot1_unlock_time:r bento_box_slot2_tier:w "
         "bento_box_slot2_unlock_time:r bento_box_slot3_tier:w bento_box_slot3_unlock_time:r "
         "bento_box_bounced_tier:w"},
        {"shop_open", "shop_source:t shop_type:t coin_meter:w gem_meter:w"},
        {"shop_purchase_started", "shop_type:t package_name:t cash_cost:r gem_cost:r coin_cost:r"},
        {"shop_purchase_confirm",
         "shop_type:t package_name:t cash_cost:r gem_cost:r coin_cost:r coin_meter:w gem_meter:w "
         "coin_added:w gem_added:w coin_final:w gem_final:w"},
        {"shop_purchase_cancelled", "shop_error_message:t"},
        {"bento_info_pop_up",
         "bento_tier:w bento_unlock_time:r bento_discard_coin_cost:w bento_open_gem_cost:w"},
        {"bento_discard",
         "bento_tier:w bento_unlock_time:r bento_discard_type:t bento_discard_coin_cost:w "
         "bento_open_gem_cost:w"},
        {"bento_open",
         "bento_tier:w bento_unlock_time:r bento_open_gem_cost:w bento_reward_coins:w bento_reward_shards:w"},
        {"bento_reward_skip", ""},
        {"bento_reward_ended", ""},
        {"app_active",
         "bento_box_slot1_tier:w bento_box_slot2_tier:w bento_box_slot3_tier:w bento_box_slot1_unlock_time:r "
         "bento_box_slot2_unlock_time:r bento_box_slot3_unlock_time:r bento_boxes_count:w coin_meter:w "
         "gem_meter:w xp_meter:w xp_level:w character_type:t"},
        {"options_pop_open", ""},
        {"options_music", "music_enabled:w"},
        {"options_sfx", "sfx_enabled:w"},
        {"options_privacy_link", ""},
        {"options_terms_of_service", ""},
        {"options_support", "xp_level:w coin_meter:w gem_meter:w"},
        {"gear_unlock", "gear_item_name:t gear_unlock_type:t gear_unlock_cost:w currency_meter:w"},
        {"gear_screen_open", "gear_source:t"},
        {"gear_equipped", "gear_item_name:t gear_category:t"},
        {"gear_purchase_started", "gear_item_name:t gear_unlock_type:t gear_unlock_cost:w currency_meter:w"},
        {"gear_purchase_cancelled",
         "gear_item_name:t gear_unlock_type:t gear_unlock_cost:w currency_meter:w"},
        {"gear_screen_closed", ""},
        {"game_paused_music", "music_enabled:w"},
        {"game_paused_sfx", "sfx_enabled:w"},
        {"game_paused_home",
         "xp_reward:w coin_reward:w bento_tier:w letters_nomki:w letters_kiro:w distance:w revive_amount:w "
         "booster_fastForward:w booster_shield:w bento_meter_count:w bento_meter_percentage:r coin_meter:w "
         "gem_meter:w round_playtime:r"},
        {"game_paused_resume", "paused_resume_source:t"},
        {"shop_closed", ""},
        {"rewarded_video_ad_completed", "ad_placement:t"},
        {"rewarded_video_ad_started", "ad_placement:t"},
        {"rewarded_video_requested", "ad_placement:t"},
        {"rewarded_video_ad_closed", "ad_placement:t"},
        {"rewarded_video_ad_failed", "ad_placement:t"},
    };
    return events;
}

// Goes in front of each event's own list. It ends without a space because CheckLine adds one only
// when the event has parameters of its own.
constexpr const char* Common = "playtime:r numberOfRounds:w xp_level:w";

// The parameters whose values come from a small vocabulary, and the flags.
const std::map<std::string, std::set<std::string>>& Vocabularies() {
    // Flags are listed as text because CheckLine compares a number in its written form: the number
    // 1 becomes "1" and fits, 2 does not. A parameter without an entry here may have any value, so
    // a new one with a fixed set of values needs adding both here and in the catalogue.
    static const std::map<std::string, std::set<std::string>> values{
        {"revive_type", {"Ad", "Gem"}},
        {"paused_resume_source", {"pop_up", "app_inactive"}},
        {"ad_placement", {"None", "Revive", "DiscardChest"}},
        {"shop_source", {"mainIcon", "gears", "booster", "revive", "coin_meter", "gem_meter"}},
        {"shop_type", {"main", "mini"}},
        {"gear_unlock_type", {"Shards", "Coins", "Gems"}},
        {"gear_source", {"Icon", "Kiroer"}},
        {"bento_discard_type", {"coins", "video_ad"}},
        {"booster_fastForward", {"0", "1"}},
        {"booster_shield", {"0", "1"}},
        {"distanceRecord", {"0", "1"}},
        {"music_enabled", {"0", "1"}},
        {"sfx_enabled", {"0", "1"}},
    };
    return values;
}

// One written event line against the catalogue: "" when it fits, else what is off.
std::string CheckLine(const std::string& line) {
    // The last argument turns exceptions off: text that is not JSON gives a discarded value, so a
    // half-written line is answered with "unreadable" and does not throw.
    const auto event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_discarded() || !event.contains("name") || !event.contains("params")) return "unreadable";
    const std::string name = event["name"].get<std::string>();
    const auto entry = Catalogue().find(name);
    if (entry == Catalogue().end()) return name + ": not an event of the catalogue";
    std::string shape, outside;
    // The parameters are an array of name and value pairs. Their order is part of the check, and
    // this library's default JSON object would sort them by name.
    for (auto& p : event["params"]) {
        const std::string param = p[0].get<std::string>();
        const auto& v = p[1];
        // The kind follows the way the number is written: 432 is read as an integer and gives w,
        // 432.0 as a float and gives r. A real value must therefore keep its decimal point even
        // when it is whole. A boolean, a null or a nested value gives ?, which fits no entry.
        const char kind = v.is_string() ? 't' : v.is_number_integer() ? 'w' : v.is_number_float() ? 'r' : '?';
        shape += (shape.empty() ? "" : " ") + param + ":" + kind;
        const auto allowed = Vocabularies().find(param);
        // A text is taken without its quotes; dump would keep them, and then no word of the
        // vocabularies would match.
        const std::string value = v.is_string() ? v.get<std::string>() : v.dump();
        // Odd values are gathered and not returned at once, so that a wrong shape is reported
        // first and one message can name several values.
        if (allowed != Vocabularies().end() && !allowed->second.contains(value))
            outside += " " + param + "=" + value;
    }
    const std::string expected = std::string(Common) + (entry->second.empty() ? "" : " ") + entry->second;
    // The shapes are compared whole, so a missing, extra, swapped or wrongly typed parameter is
    // caught by this one line.
    if (shape != expected) return name + ": sent [" + shape + "], the catalogue has [" + expected + "]";
    if (!outside.empty()) return name + ": values outside the catalogue's:" + outside;
    return "";
}

TEST(RunAnalyticsCheck, AWrongNameOrderKindOrValueIsCaught) {
    // A piece of an array without its outer brackets, to be spliced into the lines below. The
    // playtime is 1.5 so that it is read as a real number.
    const std::string common = R"(["playtime",1.5],["numberOfRounds",2],["xp_level",1])";
    EXPECT_EQ(CheckLine(R"({"name":"game_paused_resume","params":[)" + common +
                        R"(,["paused_resume_source","pop_up"]]})"),
              "");
    // Each line has a single fault: an unknown event, a whole number for a real distance, the
    // common values out of order, an event's own parameters out of order, a parameter left out, a
    // word outside its vocabulary, and a flag that is neither 0 nor 1.
    const std::string faults[] = {
        R"({"name":"game_paused_resumed","params":[)" + common + R"(,["paused_resume_source","pop_up"]]})",
        R"({"name":"distance_record","params":[)" + common + R"(,["distance",432]]})",
        R"({"name":"game_paused_sfx","params":[["numberOfRounds",2],["playtime",1.5],["xp_level",1],)"
        R"(["sfx_enabled",1]]})",
        R"({"name":"shop_open","params":[)" + common +
            R"(,["shop_type","mini"],["shop_source","booster"],["coin_meter",3],["gem_meter",1]]})",
        R"({"name":"game_paused_music","params":[)" + common + "]}",
        R"({"name":"game_paused_resume","params":[)" + common + R"(,["paused_resume_source","pop-up"]]})",
        R"({"name":"game_paused_sfx","params":[)" + common + R"(,["sfx_enabled",2]]})",
    };
    // Any answer but the empty one will do, so the messages can be reworded freely.
    for (auto& line : faults) EXPECT_NE(CheckLine(line), "") << line;
}

// The name picks the script, names the temporary folder and, with its hyphens replaced, becomes
// part of the test's name, so no two journeys may share one.
struct Journey {
    const char* name;
    /// Events the journey must send, at least this many times each.
    std::map<std::string, int> sends;
};

// Plays one whole journey for each parameter into a folder of its own, reads back the event file
// left there, holds each line against the catalogue and counts the events by name.
class RunAnalyticsJourneyTest : public ::testing::TestWithParam<Journey> {};

TEST_P(RunAnalyticsJourneyTest, SendsTheCatalogueEventsOfItsScreens) {
    const Journey& journey = GetParam();
    const fs::path folder = fs::temp_directory_path() / (std::string("kiro-run-analytics-") + journey.name);
    // A test that stopped at an ASSERT leaves its folder behind, and lines from that run could be
    // counted with the new ones.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string script = Playtest::Journeys::Script(journey.name);
    // An empty script would send nothing, and the counts below would then point to the wrong
    // cause.
    ASSERT_FALSE(script.empty());
    {
        // The inner block ends the result's life before the event file is opened, so whatever it
        // holds is let go of first.
        const auto played = Playtest::Journeys::Play(script, journey.name, folder);
        // A journey that broke off would also lack events, so its own report is shown and the
        // counting is not reached.
        ASSERT_EQ(played.status, Playtest::Passed) << played.reported;
    }

    // If the file cannot be opened, the loop reads no line, the counts stay at zero and the
    // minimums below fail.
    std::ifstream written(folder / Backends::Local::LocalAnalytics::FileName);
    std::map<std::string, int> sent;
    for (std::string line; std::getline(written, line);) {
        EXPECT_EQ(CheckLine(line), "") << line;
        // Parsed a second time just for the name. An unreadable line has been reported above; it
        // is left out of the counts and the reading goes on.
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_discarded()) ++sent[event.value("name", "")];
    }
    // Put together before the minimums are checked, because looking up an event that was not sent
    // adds it to the map with a count of 0.
    std::string counts;
    for (auto& [name, count] : sent) counts += name + " " + std::to_string(count) + "\n";
    // The numbers are minimums, so a journey may send more of an event, or others of the
    // catalogue, without failing.
    for (auto& [name, least] : journey.sends) EXPECT_GE(sent[name], least) << name << "\nsent:\n" << counts;
    std::cout << journey.name << " sent:\n" << counts;
    // Not reached when an ASSERT has ended the test, so that run's files stay to be looked at; a
    // failed EXPECT does not keep them.
    fs::remove_all(folder);
}

// The minimums fit together. In "run-screens" three resumes and one leaving for home make four
// pauses, matching the 4 music and 4 sound events, since opening the pause sends each once. The 6
// distance records match the three offers, two revives and one round end, the events that carry a
// record flag. A change to a journey's route therefore has to be followed through all the counts
// it touches.
INSTANTIATE_TEST_SUITE_P(
    Journeys, RunAnalyticsJourneyTest,
    ::testing::Values(
        // Both boosters bought; pause, both switches, resume; the background and back; a revive for a
        // video, one for gems, a declined offer, the result skipped; a second run left from the pause.
        Journey{"run-screens",
                {{"app_active", 2},
                 {"round_started", 2},
                 {"game_paused_music", 4},
                 {"game_paused_sfx", 4},
                 {"game_paused_resume", 3},
                 {"game_paused_home", 1},
                 {"revive_pop_up", 3},
                 {"player_revived", 2},
                 {"rewarded_video_ad_started", 1},
                 {"rewarded_video_ad_completed", 1},
                 {"rewarded_video_ad_closed", 1},
                 {"distance_record", 6},
                 {"round_ended", 1}}},
        // Declined, then timed out; watched, then skipped.
        Journey{"result", {{"revive_pop_up", 2}, {"round_ended", 2}}},
        // Both resets, one of them from a paused run.
        Journey{"debug-menu", {{"round_started", 1}, {"game_paused_music", 1}, {"game_paused_sfx", 1}}},
        Journey{"fast-forward-tutorial", {{"round_started", 1}}}),
    [](const ::testing::TestParamInfo<Journey>& info) {
        // Google Test accepts only letters, digits and underscores in these names, so
        // "run-screens" becomes run_screens.
        std::string name = info.param.name;
        for (auto& c : name)
            if (c == '-') c = '_';
        return name;
    });

}  // namespace

// Every event goes out named as its enumerator, with playtime, numberOfRounds and xp_level in front of
// its own parameters in the catalogue's order and kinds.

#include <functional>
#include <regex>

#include "OnlineFixture.h"
#include "backends/Backends.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/MetaData.h"
#include "meta/gear/CharacterData.h"
#include "online/analytics/FirebaseAnalyticsController.h"

namespace Kiro::OnlineTest {
namespace {

using namespace Kiro::Analytics;
using P = AnalyticParam;

// Puts a recording sink in place of the analytics back end before the service is created, so
// whatever the service sends can be read from the sink. The values set in OnlineFixture give the
// same three leading parameters on an event: playtime 125.5, numberOfRounds 9 and xp_level 4.
class AnalyticsTest : public OnlineFixture {
protected:
    AnalyticsTest() {
        // The pointer is converted to the interface type because Install takes several kinds of
        // back end, and that type says which one is replaced.
        Backends::Install(std::shared_ptr<Backends::IAnalyticsBackend>(sink));
        service = &AddService<FirebaseAnalyticsController>();
    }
    // Needs at least one recorded event, since back() on an empty vector is undefined. The
    // reference goes stale once another event is recorded, so call it anew after each send.
    const RecordedEvent& Last() const { return sink->events.back(); }

    std::shared_ptr<RecordingAnalytics> sink = std::make_shared<RecordingAnalytics>();
    FirebaseAnalyticsController* service = nullptr;
};

// Casts 0 to count - 1 to the enum, so it relies on enumerators numbered from zero without gaps. A
// count of 3 for the events gives "tutorial_started tutorial_segment tutorial_ended".
template <class E>
std::string AllNames(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? " " : "") + NameOf(static_cast<E>(i));
    return out;
}

// Fixes the position of a name as well as its spelling: exchanging two enumerators fails here
// although both names still exist. When an enumerator is added, the count and the expected text
// have to change together.
TEST_F(AnalyticsTest, TheVocabularyIsSpelledAndNumberedAsSent) {
    EXPECT_EQ(
        AllNames<AnalyticEvent>(41),
        "tutorial_started tutorial_segment tutorial_ended round_started revive_pop_up player_revived "
        "round_ended distance_record no_free_slot shop_open shop_purchase_started shop_purchase_confirm "
        "shop_purchase_cancelled bento_info_pop_up bento_discard bento_open bento_reward_skip "
        "bento_reward_ended app_active options_pop_open options_music options_sfx options_privacy_link "
        "options_terms_of_service options_support gear_unlock gear_screen_open gear_equipped "
        "gear_purchase_started gear_purchase_cancelled gear_screen_closed game_paused_music "
        "game_paused_sfx game_paused_home game_paused_resume shop_closed rewarded_video_ad_completed "
        "rewarded_video_ad_started rewarded_video_requested rewarded_video_ad_closed "
        "rewarded_video_ad_failed");
    EXPECT_EQ(AllNames<AnalyticParam>(61),
              "playtime numberOfRounds tutorial_id tutorial_segment_id xp_meter xp_level character_type "
              "coin_meter gem_meter bento_slot_available segment_name round_playtime bento_meter_count "
              "bento_meter_percentage bento_tier letters_nomki letters_kiro distance revive_amount "
              "booster_fastForward booster_shield distanceRecord revive_type gem_revive_cost gem_final "
              "xp_reward coin_reward coin_final bento_box_slot1_tier bento_box_slot1_unlock_time "
              "bento_box_slot2_tier bento_box_slot2_unlock_time bento_box_slot3_tier "
              "bento_box_slot3_unlock_time bento_box_bounced_tier bento_boxes_count shop_source shop_type "
              "package_name cash_cost gem_cost coin_cost coin_added gem_added shop_error_message "
              "bento_unlock_time bento_discard_type bento_discard_coin_cost bento_open_gem_cost "
              "bento_reward_coins bento_reward_shards music_enabled sfx_enabled gear_item_name "
              "gear_unlock_type gear_unlock_cost currency_meter gear_source gear_category "
              "paused_resume_source ad_placement");
}

TEST_F(AnalyticsTest, EveryEventCarriesTheCommonValuesReadAtSendingThenItsOwnList) {
    // segment_name stands in the list twice on purpose: a repeated parameter has to go out twice
    // and in its place, not be merged into one.
    AnalyticsParameters own{{P::segment_name, "reef"}, {P::distance, 12.5}, {P::segment_name, "reef"}};
    for (int i = 0; i < 41; ++i) {
        // The count changes before each send, so a service that kept the 9 it found at creation
        // would fail from the first pass on.
        gameData.numberOfRounds = i;
        service->InvokeEvent(static_cast<AnalyticEvent>(i), i % 2 ? own : AnalyticsParameters{});
        auto& e = Last();
        EXPECT_EQ(e.name, NameOf(static_cast<AnalyticEvent>(i)));
        // Both sides are cut to the same length to keep the event's own parameters, which follow
        // the common ones, out of this comparison.
        EXPECT_EQ(e.Shape(0).substr(0, 47),
                  fmt::format("playtime=r:125.5,numberOfRounds=w:{},xp_level=w:4", i).substr(0, 47));
        // Shape() starts at parameter 3 and so skips the common values. Even-numbered events were
        // sent with an empty list and must show nothing there.
        EXPECT_EQ(e.Shape(), i % 2 ? "segment_name=t:reef,distance=r:12.5,segment_name=t:reef" : "");
    }
    EXPECT_EQ(own.size(), 3u);  // the caller's list is not changed
}

// Each row calls one typed sender and gives the exact text of its own parameters, which settles
// names, order and kinds (t text, w whole number, r real). Argument order is not sending order:
// the segment sender takes (5, 2) and sends tutorial_id=2 before tutorial_segment_id=5.
TEST_F(AnalyticsTest, TypedSendersBuildTheCatalogueLists) {
    struct Case {
        // Runs only when the loop below calls it, so building the table sends nothing.
        std::function<void()> send;
        const char* event;
        const char* shape;
    };
    auto& s = *service;
    const Case cases[] = {
        {[&] { s.SendTutorialStartedAnalyticEvent(2); }, "tutorial_started", "tutorial_id=w:2"},
        {[&] { s.SendTutorialSegmentAnalyticEvent(5, 2); }, "tutorial_segment",
         "tutorial_id=w:2,tutorial_segment_id=w:5"},
        {[&] { s.SendTutorialEndedAnalyticEvent(3); }, "tutorial_ended", "tutorial_id=w:3"},
        {[&] { s.SendShopOpenAnalyticEvent(AnalyticShopSource::coin_meter, AnalyticShopType::main, 10, 2); },
         "shop_open", "shop_source=t:coin_meter,shop_type=t:main,coin_meter=w:10,gem_meter=w:2"},
        {[&] { s.SendShopPurchaseStartedAnalyticEvent(AnalyticShopType::mini, "gems_s", 1.5f, 0, 20); },
         "shop_purchase_started",
         "shop_type=t:mini,package_name=t:gems_s,cash_cost=r:1.5,gem_cost=r:0,coin_cost=r:20"},
        {[&] {
             // The numbers 2 to 10 are all different, so two exchanged arguments show up in the
             // text. Costs travel as reals and balances as whole numbers; a cost of 2 prints as
             // r:2, told from w:2 by its letter alone.
             s.SendShopPurchaseConfirmedAnalyticEvent(AnalyticShopType::main, "p", 2, 3, 4, 5, 6, 7, 8, 9,
                                                      10);
         },
         "shop_purchase_confirm",
         "shop_type=t:main,package_name=t:p,cash_cost=r:2,gem_cost=r:3,coin_cost=r:4,coin_meter=w:5,"
         "gem_meter=w:6,coin_added=w:7,gem_added=w:8,coin_final=w:9,gem_final=w:10"},
        {[&] { s.SendShopPurchaseCanceledAnalyticEvent("UserCancelled"); }, "shop_purchase_cancelled",
         "shop_error_message=t:UserCancelled"},
        {[&] { s.SendBentoInfoPopUpAnalyticEvent(3, 90.5f, 1000, 20); }, "bento_info_pop_up",
         "bento_tier=w:3,bento_unlock_time=r:90.5,bento_discard_coin_cost=w:1000,bento_open_gem_cost=w:20"},
        {[&] { s.SendBentoDiscardAnalyticEvent(3, 90.5f, 1000, 20, "video_ad"); }, "bento_discard",
         "bento_tier=w:3,bento_unlock_time=r:90.5,bento_discard_type=t:video_ad,bento_discard_coin_cost=w:"
         "1000,"
         "bento_open_gem_cost=w:20"},
        {[&] { s.SendBentoOpenAnalyticEvent(2, 0, 0, 150, 4); }, "bento_open",
         "bento_tier=w:2,bento_unlock_time=r:0,bento_open_gem_cost=w:0,bento_reward_coins=w:150,"
         "bento_reward_shards=w:4"},
        {[&] { s.SendBentoRewardSkippedAnalyticEvent(); }, "bento_reward_skip", ""},
        {[&] { s.SendBentoRewardEndedAnalyticEvent(); }, "bento_reward_ended", ""},
        {[&] { s.SendGearUnlockAnalyticEvent("Sun Hat", AnalyticGearUnlockType::Shards, 0, 300); },
         "gear_unlock",
         "gear_item_name=t:Sun Hat,gear_unlock_type=t:Shards,gear_unlock_cost=w:0,currency_meter=w:300"},
        {[&] { s.SendGearEquippedAnalyticEvent("Sun Hat", "Head"); }, "gear_equipped",
         "gear_item_name=t:Sun Hat,gear_category=t:Head"},
        {[&] { s.SendGearPurchaseStartedAnalyticEvent("Cap", AnalyticGearUnlockType::Coins, 500, 600); },
         "gear_purchase_started",
         "gear_item_name=t:Cap,gear_unlock_type=t:Coins,gear_unlock_cost=w:500,currency_meter=w:600"},
        {[&] { s.SendGearPurchaseCanceledAnalyticEvent("Cap", AnalyticGearUnlockType::Gems, 5, 6); },
         "gear_purchase_cancelled",
         "gear_item_name=t:Cap,gear_unlock_type=t:Gems,gear_unlock_cost=w:5,currency_meter=w:6"},
        {[&] { s.SendSfxAnalyticEvent(AnalyticEvent::options_sfx, 0); }, "options_sfx", "sfx_enabled=w:0"},
        {[&] { s.SendMusicAnalyticEvent(AnalyticEvent::game_paused_music, 1); }, "game_paused_music",
         "music_enabled=w:1"},
        {[&] { s.SendRewardedVideoAdCompletedAnlyticEvent(Ad::PlacementType::Revive); },
         "rewarded_video_ad_completed", "ad_placement=t:Revive"},
        {[&] {
             // The reward 40 is the first argument but goes out after the segment name, and
             // coin_final=153 comes from far down the argument list. The two booster flags become
             // the whole numbers 1 and 0. 0.25 and 61.5 are exact as floats, so they print
             // unchanged after widening to double.
             s.SendRoundEndAnalyticEvent(40, "Reef", 33, 2, 3, 1, 812, 1, true, false, 77, 0.25f, 153, 7,
                                         61.5f, 1);
         },
         "round_ended",
         "segment_name=t:Reef,xp_reward=w:40,coin_reward=w:33,bento_tier=w:2,letters_nomki=w:3,letters_kiro="
         "w:1,"
         "distance=w:812,revive_amount=w:1,booster_fastForward=w:1,booster_shield=w:0,bento_meter_count=w:77,"
         "bento_meter_percentage=r:0.25,coin_final=w:153,gem_final=w:7,round_playtime=r:61.5,distanceRecord="
         "w:1"},
    };
    for (auto& c : cases) {
        c.send();
        // Has to stop the test here, because Last() may not be called while nothing is recorded.
        ASSERT_FALSE(sink->events.empty());
        EXPECT_EQ(Last().name, c.event);
        EXPECT_EQ(Last().Shape(), c.shape) << c.event;
        // rfind with position 0 can match only at the very start, so this asks whether the text
        // begins with the common values.
        EXPECT_EQ(Last().Shape(0).rfind("playtime=r:125.5,numberOfRounds=w:9,xp_level=w:4", 0), 0u)
            << c.event;
    }
    // One event per row in total: no sender may send a second event on the side.
    EXPECT_EQ(sink->events.size(), std::size(cases));
}

TEST_F(AnalyticsTest, AppActiveReportsTheSlotsBalancesAndCharacterAndCarriesTheLevelTwice) {
    Meta::ChestData tier3;
    tier3.type = Meta::ChestType::Three;
    // Ten minutes are 600 seconds, the upper limit checked for the reported time further down.
    tier3.timeToUnlock = 10;  // minutes
    meta.allChests = {tier3};
    // The three empty slots must exist before a chest is put into one. Index 1 is the second slot,
    // which the event reports as slot2.
    meta.allSavedChestSlots.resize(3);
    meta.AddChest(tier3, 1);
    Meta::CharacterData kiro, nomki;
    kiro.itemName = "Kiro";
    nomki.itemName = "Nomki";
    // The selected character is second in the list, so simply taking the first one would report
    // Kiro and fail.
    nomki.isSelected = true;
    meta.allCharacters = {kiro, nomki};
    // The sink starts with collection on; turning it off here makes it visible that Initialize
    // turns it on.
    sink->collecting = false;

    service->Initialize();
    EXPECT_TRUE(sink->collecting);
    ASSERT_EQ(sink->events.size(), 1u);
    EXPECT_EQ(Last().name, "app_active");
    // Three common values and twelve of the event's own. xp_level is in both groups and is kept
    // twice.
    EXPECT_EQ(Last().params.size(), 15u);
    // Index 7 is the unlock time of slot 2: three common values, three tiers and the time of slot
    // 1 come before it. std::get throws if the value was not sent as a real.
    double left = std::get<double>(Last().params[7].value);  // the local clock runs on
    EXPECT_GT(left, 590);
    EXPECT_LE(left, 600);
    // The remaining time differs from run to run, so its digits are replaced by "~" up to the next
    // comma, and the rest can be compared exactly.
    auto shape =
        std::regex_replace(Last().Shape(), std::regex("slot2_unlock_time=r:[^,]*"), "slot2_unlock_time=r:~");
    // An empty slot reports -1 for its tier as a whole number and -1 for its time as a real.
    EXPECT_EQ(
        shape,
        "bento_box_slot1_tier=w:-1,bento_box_slot2_tier=w:3,bento_box_slot3_tier=w:-1,"
        "bento_box_slot1_unlock_time=r:-1,bento_box_slot2_unlock_time=r:~,bento_box_slot3_unlock_time=r:-1,"
        "bento_boxes_count=w:1,coin_meter=w:120,gem_meter=w:7,xp_meter=w:45,xp_level=w:4,"
        "character_type=t:Nomki");

    // Every return from the background sends it again; going there sends nothing.
    runtime.Pause("focus");
    runtime.Resume("focus");
    runtime.Pause("focus");
    runtime.Resume("focus");
    // One event from Initialize and one for each of the two resumes.
    EXPECT_EQ(sink->events.size(), 3u);
}

}  // namespace
}  // namespace Kiro::OnlineTest

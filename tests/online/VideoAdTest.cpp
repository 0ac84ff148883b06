// Rewarded videos through the local kit: the order of events of a watched and of an abandoned video,
// the card pausing the game and muting it, and every failure reaching the screens after the call.

#include <memory>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "backends/Backends.h"
#include "backends/local/LocalVideoAds.h"
#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/services/ServiceLocator.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "online/ads/AdMobSdkController.h"
#include "online/ads/VideoAdController.h"
#include "online/analytics/FirebaseAnalyticsController.h"

namespace Kiro::OnlineTest {

namespace {

using Backends::Local::LocalVideoAds;
using Fault = LocalVideoAds::Fault;
using ZUB::Common::ServiceLocator::ServiceLocator;

/// Analytics events as "name:ad_placement" in the timeline.
class TimelineAnalytics : public Backends::IAnalyticsBackend {
public:
    // The switch is ignored, so events are recorded whether or not collection is enabled.
    void SetCollectionEnabled(bool) override {}
    void LogEvent(std::string_view name, const std::vector<Backends::AnalyticsField>& params) override {
        std::string entry(name);
        // An event without the field keeps its bare name, as `app_active` does. The placement has
        // to be a string, since std::get throws on any other type.
        for (auto& p : params)
            if (p.name == "ad_placement") entry += ":" + std::get<std::string>(p.value);
        timeline->push_back(entry);
    }
    // Not owned, and null until the fixture sets it, which has to happen before the first event is
    // logged.
    Timeline* timeline = nullptr;
};

// Keeps each event sent for attribution apart from the timeline, with the name copied out of its
// view because the view may not outlive the call.
class RecordingAttribution : public Backends::IAttributionBackend {
public:
    void SendEvent(std::string_view name, const Backends::AttributionValues& values) override {
        events.emplace_back(std::string(name), values);
    }
    std::vector<std::pair<std::string, Backends::AttributionValues>> events;
};

// Analytics, the two audio doubles and the service's own events all append to one `timeline`, so a
// single string comparison checks the order across all of them. The ad slot, the ad service and
// the analytics controller are the real ones; the kit below them is local.
class VideoAdTest : public OnlineFixture {
protected:
    VideoAdTest() : OnlineFixture(KIRO_ASSET_DIR) {
        analytics->timeline = &timeline;
        Backends::Install(std::shared_ptr<Backends::IAnalyticsBackend>(analytics));
        Backends::Install(std::shared_ptr<Backends::IAttributionBackend>(attribution));
        Backends::Install(std::shared_ptr<Backends::IVideoAdsBackend>(kit));
        auto* registry = ServiceLocator::Current();
        sfx = &AddService<TimelineSfx>();
        music = &AddService<TimelineMusic>();
        sfx->timeline = music->timeline = &timeline;
        registry->Register<Audio::ISfx>(sfx);
        registry->Register<Audio::IMusic>(music);
        registry->Register<Analytics::IFirebaseAnalytics>(
            &AddService<Analytics::FirebaseAnalyticsController>());
    }

    /// The slot and the service as the scene has them; the first ad is asked for once the kit started.
    void Start() {
        auto holder = Engine::Object::Create("Video Ads", services);
        // Held inactive while the components are added and wired, so that the slot has its unit id
        // and the service its slot before either one becomes active.
        holder->SetActive(false);
        slot = &holder->AddComponent<Ad::AdMobSdkController>();
        slot->rewardIdAndroid = "unit-a";
        service = &holder->AddComponent<Ad::VideoAdController>();
        service->adMobSdkCtrl = slot;
        holder->SetActive(true);
        // These handlers are added after activation but before any frame runs, so a load that
        // fails during the four frames below is still heard.
        service->AdRewardEarned().Subscribe(service, 1, [this] { timeline.push_back("Earned"); });
        service->AdRewardClosed().Subscribe(service, 1, [this] { timeline.push_back("Closed"); });
        service->AdRewardFailed().Subscribe(service, 1, [this] { timeline.push_back("Failed"); });
        Frames(4);
    }
    /// Shows for the placement and lets `seconds` of the card pass before it is closed.
    void Watch(Ad::PlacementType placement, double seconds) {
        service->ShowRewardedAd(placement);
        // Gives the card time to appear and pause the game, which the two assertions below require
        // before any viewing time is counted.
        Frames(2);
        ASSERT_TRUE(kit->IsShowing());
        ASSERT_TRUE(runtime.IsPaused());
        Seconds(static_cast<float>(seconds));
        // Closing early and closing after the full time take this same path; only `seconds`
        // decides whether the reward was earned.
        kit->CloseCard();
        Frames(2);
    }
    std::vector<Backends::AttributionValues> Completions() const {
        std::vector<Backends::AttributionValues> out;
        for (auto& [name, values] : attribution->events)
            if (name == "rewarded_video_ad_completed") out.push_back(values);
        return out;
    }
    // Joins the entries from index `from` on, so a test can take `timeline.size()` as a mark and
    // later read only what was added. A start at or past the end gives an empty string.
    std::string Since(std::size_t from) const {
        std::string out;
        for (std::size_t i = from; i < timeline.size(); ++i) out += (out.empty() ? "" : ", ") + timeline[i];
        return out;
    }

    // The analytics and audio doubles write here through plain pointers, so it has to stay in
    // place while they are in use.
    Timeline timeline;
    std::shared_ptr<TimelineAnalytics> analytics = std::make_shared<TimelineAnalytics>();
    std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
    std::shared_ptr<LocalVideoAds> kit = std::make_shared<LocalVideoAds>();
    TimelineSfx* sfx = nullptr;
    TimelineMusic* music = nullptr;
    Ad::AdMobSdkController* slot = nullptr;
    Ad::VideoAdController* service = nullptr;
};

TEST_F(VideoAdTest, AWatchedVideoPausesTheGameThenEarnsTwiceAndAsksForTheNext) {
    Start();
    // The first request carries the placement None because no screen has asked for a video yet.
    EXPECT_EQ(Since(0), "rewarded_video_requested:None");
    ASSERT_TRUE(service->IsLoaded());
    auto mark = timeline.size();
    // Half a second beyond the configured length, so the video counts as watched to its end.
    Watch(Ad::PlacementType::Revive, kit->Setup().seconds + 0.5);
    // The sound comes back before the completion is reported, so the reward handlers run in a
    // resumed game. Earned is raised once for the completion and again in place of Closed when the
    // ad closes; a handler that grants something has to allow for both.
    EXPECT_EQ(Since(mark),
              "rewarded_video_ad_started:Revive, mute sfx, mute music, app_active, unmute sfx, unmute music, "
              "rewarded_video_ad_completed:Revive, Earned, rewarded_video_ad_closed:Revive, Earned, "
              "rewarded_video_requested:None");
    EXPECT_FALSE(runtime.IsPaused());
    EXPECT_TRUE(service->IsLoaded());  // the next ad
    // The copy of the completion, with the placement that asked.
    auto copies = Completions();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].size(), 4u);
    EXPECT_EQ(copies[0].at("ad_placement"), "Revive");
}

// A rewarded video goes first, so a reward flag left over from it would turn the Closed of the
// second into Earned.
TEST_F(VideoAdTest, AVideoClosedEarlyEarnsNothingAlsoAfterARewardedOne) {
    Start();
    Watch(Ad::PlacementType::Revive, kit->Setup().seconds + 0.5);
    Frames(2);
    auto mark = timeline.size();
    Watch(Ad::PlacementType::DiscardChest, 1);
    EXPECT_EQ(
        Since(mark),
        "rewarded_video_ad_started:DiscardChest, mute sfx, mute music, app_active, unmute sfx, unmute music, "
        "rewarded_video_ad_closed:DiscardChest, Closed, rewarded_video_requested:None");
    // Counts over the whole test, so the abandoned video must have added no copy.
    EXPECT_EQ(Completions().size(), 1u);  // only the first one's
}

// Frames go on being driven while the card shows, yet the game clock must not move at all, which
// is why the two times are compared for exact equality.
TEST_F(VideoAdTest, WhileTheCardShowsNoGameFrameRunsAndItCountsDownOnTheLocalClock) {
    Start();
    service->ShowRewardedAd(Ad::PlacementType::Revive);
    Frames(2);
    double before = Engine::Time::Now();
    Seconds(2);
    EXPECT_EQ(Engine::Time::Now(), before);  // the game's time stands still
    auto* count = runtime.GetScene().Find("Video Ad(Clone)/Card/Timer/Count");
    ASSERT_NE(count, nullptr);
    // What the card shows after 2 s of its own clock, so it depends on the configured video
    // length.
    EXPECT_EQ(count->GetComponent<Engine::Text>()->GetText(), "3");
    kit->CloseCard();
    // No frame runs between CloseCard and this check, so the resume has to happen inside the call;
    // the result follows in the frames after it.
    EXPECT_EQ(Since(timeline.size() - 2), "unmute sfx, unmute music");  // resumed before the result
    Frames(2);
    EXPECT_EQ(timeline.back(), "rewarded_video_requested:None");
}

TEST_F(VideoAdTest, PausingMutesBothAndResumingRestoresOnlyWhatIsSwitchedOn) {
    Start();
    // With music switched off, a resume that simply unmuted everything would be caught by the last
    // expectation.
    music->on = false;
    runtime.Pause("focus");
    EXPECT_TRUE(sfx->muted && music->muted);
    runtime.Resume("focus");
    EXPECT_FALSE(sfx->muted);
    EXPECT_TRUE(music->muted);
}

struct FailureCase {
    const char* name;
    Fault fault;
    const char* events;  // after the show was asked for
};

class VideoAdFailureTest : public VideoAdTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(VideoAdFailureTest, TheScreenHearsAFailureAfterTheCallAndNothingStaysPaused) {
    // Set before Start, because two of the faults act while the kit starts or loads its first ad.
    kit->Setup().fault = GetParam().fault;
    Start();
    // Taken after Start, so the entries of a load that already failed there stay out of the
    // comparison; only the answer to the show request is left.
    auto mark = timeline.size();
    service->ShowRewardedAd(Ad::PlacementType::DiscardChest);
    // Looks only for Failed, since other entries, such as the started event, may be written during
    // the call.
    EXPECT_EQ(Since(mark).find("Failed"), std::string::npos) << "raised inside the call";
    Frames(3);
    EXPECT_EQ(Since(mark), GetParam().events);
    // The placement stays readable after the failure, so a screen can tell which request it
    // belonged to.
    EXPECT_EQ(service->CurrentPlacementType(), Ad::PlacementType::DiscardChest);
    EXPECT_FALSE(runtime.IsPaused());
    EXPECT_FALSE(kit->IsShowing());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, VideoAdFailureTest,
    ::testing::Values(
        // The kit never starts: nothing loads, and a show request is answered with a failure.
        FailureCase{"NotInitialised", Fault::NotInitialised, "Failed"},
        // The load failed at start (reported then, with the placement of that moment); the show fails.
        FailureCase{"FailedLoad", Fault::FailedLoad, "Failed"},
        FailureCase{"FailedShow", Fault::FailedShow, "rewarded_video_ad_started:DiscardChest, Failed"}),
    [](const auto& info) { return std::string(info.param.name); });

// Ten more frames after Start would show a retry as a second request. The failure still raises
// Failed although no screen asked for a video, so listeners can hear it at start-up.
TEST_F(VideoAdTest, AFailedLoadIsReportedOnceAndNotRetried) {
    kit->Setup().fault = Fault::FailedLoad;
    Start();
    Frames(10);
    EXPECT_EQ(Since(0), "rewarded_video_requested:None, rewarded_video_ad_failed:None, Failed");
    EXPECT_FALSE(service->IsLoaded());
}

}  // namespace
}  // namespace Kiro::OnlineTest

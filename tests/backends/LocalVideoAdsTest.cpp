// The local advertising kit: answers on a later frame, the card paused over the game and closed through
// its own button by the ordinary pointer, and a reward only for a card watched to the end.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/local/LocalVideoAds.h"
#include "engine/Fixture.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InterfaceQueries.h"

namespace Kiro::BackendsTest {
namespace {

using Backends::Local::LocalVideoAds;

// Drives a rewarded ad through loading, showing and closing, and checks the order of its
// callbacks. Each callback appends a word to one string, heard, so a single comparison covers
// which answers came, in what order and on which frame. Ready() has to run before Show(), since
// the kit must be initialised and the ad loaded, and each of those steps is given a frame to
// answer. The fault test builds its own kit and ad instead of using the shared ones.
class LocalVideoAdsTest : public EngineTest::EngineFixture {
protected:
    LocalVideoAdsTest() : EngineFixture(KIRO_ASSET_DIR) {
        ad = kit.CreateRewardedAd("unit");
        ad->onLoaded = [this] { heard += "loaded "; };
        ad->onFailedToLoad = [this](const std::string& e) { heard += "load failed (" + e + ") "; };
        ad->onOpening = [this] { heard += "opening "; };
        ad->onFailedToShow = [this](const std::string& e) { heard += "show failed (" + e + ") "; };
        ad->onRewardEarned = [this] { heard += "reward "; };
        ad->onClosed = [this] { heard += "closed "; };
    }
    void Ready() {
        kit.Initialize();
        Frames(1);
        ad->Load();
        Frames(1);
    }
    /// Presses and releases on the card's close button through the input, as a finger would.
    void PressClose() {
        auto* close = runtime.GetScene().Find("Close");
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_NE(close, nullptr);
        glm::vec2 at;
        std::string problem;
        ASSERT_TRUE(Engine::Interface::PressPoint(*close, at, problem)) << problem;
        Engine::InputFeed::Get().PointerDown(0, at);
        // The press and the release fall on separate frames, so the interface sees the button go
        // down before it comes up.
        Frames(1);
        Engine::InputFeed::Get().PointerUp(0, at);
        Frames(1);
    }

    LocalVideoAds kit;
    std::shared_ptr<Backends::IRewardedAd> ad;
    std::string heard;
};

TEST_F(LocalVideoAdsTest, ACardWatchedToTheEndEarnsTheRewardAfterTheGameHasResumed) {
    Ready();
    ad->Show();
    EXPECT_EQ(heard, "loaded ");  // nothing inside the call
    Frames(1);
    EXPECT_EQ(heard, "loaded opening ");
    EXPECT_TRUE(runtime.IsPaused());
    // The extra 0.2 s keeps frame rounding from leaving the video just short of its end.
    Seconds(static_cast<float>(kit.Setup().seconds) + 0.2f);
    PressClose();
    EXPECT_FALSE(runtime.IsPaused());
    EXPECT_FALSE(kit.IsShowing());
    EXPECT_EQ(heard, "loaded opening ");  // the result comes on the game's next frame
    Frames(1);
    EXPECT_EQ(heard, "loaded opening reward closed ");
}

TEST_F(LocalVideoAdsTest, ClosingEarlyEarnsNothingAndAJumpOfTheClockDoesNotFinishTheVideo) {
    Ready();
    ad->Show();
    Frames(2);
    // The clock leaps an hour while only a few frames pass. No reward may follow, so the watched
    // time must not be taken from the local clock.
    Engine::Time::SetLocalNow(Engine::Time::LocalNow().AddSeconds(3600));
    Frames(1);
    PressClose();
    Frames(1);
    EXPECT_EQ(heard, "loaded opening closed ");
}

TEST_F(LocalVideoAdsTest, EachFaultIsAnsweredOnALaterFrame) {
    struct Case {
        LocalVideoAds::Fault fault;
        const char* heard;
    };
    // Show() is called even after a failed load, so the first two faults give two answers each.
    // With FailedShow the load succeeds and only the showing fails.
    for (auto [fault, expected] : {
             Case{LocalVideoAds::Fault::NotInitialised,
                  "load failed (the advertising kit is not initialised) show failed (the ad is not loaded) "},
             Case{LocalVideoAds::Fault::FailedLoad,
                  "load failed (no ad is available for unit unit) show failed (the ad is not loaded) "},
             Case{LocalVideoAds::Fault::FailedShow, "loaded show failed (the ad could not be shown) "},
         }) {
        LocalVideoAds faulty;
        faulty.Setup().fault = fault;
        auto a = faulty.CreateRewardedAd("unit");
        std::string got;
        a->onLoaded = [&] { got += "loaded "; };
        a->onFailedToLoad = [&](const std::string& e) { got += "load failed (" + e + ") "; };
        a->onFailedToShow = [&](const std::string& e) { got += "show failed (" + e + ") "; };
        // Initialize() is called for NotInitialised too, so that error comes from the chosen fault
        // and not from a skipped call.
        faulty.Initialize();
        Frames(1);
        a->Load();
        EXPECT_EQ(got, "");
        Frames(1);
        a->Show();
        Frames(1);
        EXPECT_EQ(got, expected);
        // An ad that was not shown must not leave the game paused.
        EXPECT_FALSE(runtime.IsPaused());
    }
}

}  // namespace
}  // namespace Kiro::BackendsTest

// The platform check and the remote configuration: each answer on a later frame, never in the call,
// exactly one event per Initialize, and a platform that does not answer heard as a failure after 5 s.

#include <optional>
#include <utility>

#include "OnlineFixture.h"
#include "backends/Backends.h"
#include "backends/local/LocalPlatformCheck.h"
#include "backends/local/LocalRemoteConfig.h"
#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "meta/chests/ChestData.h"
#include "online/platform/FirebaseInitController.h"
#include "online/platform/FirebaseRemoteConfigController.h"

namespace Kiro::OnlineTest {
namespace {

using namespace Kiro::OnlineServices;
using Backends::Local::LocalPlatformCheck;
using Backends::Local::LocalRemoteConfig;

/// Which event arrived, with its status, and how many.
template <class Status>
struct Heard {
    // The number of events since the last reset, so a second answer shows as 2 instead of silently
    // replacing the first.
    int count = 0;
    bool success = false;
    Status status{};
};

// Runs the real FirebaseInitController over a LocalPlatformCheck whose `fault` a test sets before
// Start. Both events write into the one `heard`, and its `success` tells which of the two came.
class PlatformCheckTest : public OnlineFixture {
protected:
    PlatformCheckTest() {
        // The backends get a shared pointer to the same object the fixture keeps, so changing
        // `check->fault` later still reaches the installed check.
        Backends::Install(std::shared_ptr<Backends::IPlatformCheck>(check));
        service = &AddService<FirebaseInitController>();
    }
    void Start() {
        service->Initialize();
        // Subscribing after Initialize relies on the answer coming on a later frame: an event
        // raised inside the call would come before these handlers exist.
        service->FirebaseInitializationSucceeded().Subscribe(
            game, 1, [this](PlatformCheckStatus s) { heard = {heard.count + 1, true, s}; });
        service->FirebaseInitializationFailed().Subscribe(
            game, 1, [this](PlatformCheckStatus s) { heard = {heard.count + 1, false, s}; });
    }

    std::shared_ptr<LocalPlatformCheck> check = std::make_shared<LocalPlatformCheck>();
    FirebaseInitController* service = nullptr;
    Heard<PlatformCheckStatus> heard;
};

// One service goes through all four cases, so each pass has to undo what it set up: the network
// state, the log listener and the two subscriptions.
TEST_F(PlatformCheckTest, EachOutcomeArrivesOnceOnTheNextFrame) {
    struct Case {
        LocalPlatformCheck::Fault fault;
        // `success` names the event, not the platform's state: offline and Unavailable still raise
        // the succeeded event with an unavailable status, and only Error raises the failed one.
        bool offline, success;
        PlatformCheckStatus status;
        // Searched for as part of a log line, so a shorter text is a looser check.
        const char* log;
    };
    using F = LocalPlatformCheck::Fault;
    for (auto c :
         {Case{F::None, false, true, PlatformCheckStatus::Available, "FIREBASE INIT SUCCEEDED"},
          Case{F::None, true, true, PlatformCheckStatus::UnavailableOther, "FIREBASE INIT SUCCEEDED"},
          Case{F::Unavailable, false, true, PlatformCheckStatus::UnavailableMissing, "FIREBASE INIT"},
          Case{F::Error, false, false, PlatformCheckStatus::UnavailableOther,
               "Failed to initialize Firebase! the dependency check could not run"}}) {
        check->fault = c.fault;
        Engine::Application::SetNetworkReachable(!c.offline);
        heard = {};
        std::vector<std::string> lines;
        // The listener holds a reference to `lines`, which lives for one pass only, so it has to
        // be removed before the pass ends.
        int id =
            Engine::Log::AddListener([&](Engine::LogLevel, std::string_view t) { lines.emplace_back(t); });
        Start();
        EXPECT_EQ(heard.count, 0) << "inside the call";
        Frames(1);
        // The network state is set on the application and not on the fixture, so it is put back
        // before the expectations and the next case.
        Engine::Application::SetNetworkReachable(true);
        EXPECT_EQ(heard.count, 1);
        EXPECT_EQ(heard.success, c.success);
        EXPECT_EQ(heard.status, c.status);
        // Six seconds go past the 5 s limit, so a time-out still running after the answer would
        // raise the count to 2.
        Seconds(6);
        EXPECT_EQ(heard.count, 1) << "the time-out adds nothing after an answer";
        Engine::Log::RemoveListener(id);
        bool logged = false;
        for (auto& l : lines) logged |= l.find(c.log) != std::string::npos;
        EXPECT_TRUE(logged) << c.log;
        // Start subscribes again on each pass. With the old handlers left in place, one event in
        // the second case would be counted twice.
        service->FirebaseInitializationSucceeded().UnsubscribeAll(game);
        service->FirebaseInitializationFailed().UnsubscribeAll(game);
    }
}

// Checks the limit from both sides: nothing at 4.8 s, one failure by 4.8 + 0.5 = 5.3 s. The exact
// status is left open as long as it is not Available.
TEST_F(PlatformCheckTest, ACheckThatNeverAnswersFailsAfterFiveSeconds) {
    check->fault = LocalPlatformCheck::Fault::NoAnswer;
    Start();
    Seconds(4.8f);
    EXPECT_EQ(heard.count, 0);
    Seconds(0.5f);
    EXPECT_EQ(heard.count, 1);
    EXPECT_FALSE(heard.success);
    EXPECT_NE(heard.status, PlatformCheckStatus::Available);
}

class RemoteConfigTest : public OnlineFixture {
protected:
    // The default asset root is the engine tests' own folder, which has no shipped remote
    // configuration, so values come from the data folder file or the defaults.
    // ShippedRemoteConfigTest passes the game's assets instead.
    RemoteConfigTest() : RemoteConfigTest(KIRO_TEST_DIR "/engine/assets") {}
    explicit RemoteConfigTest(std::string root) : OnlineFixture(std::move(root)) {
        Backends::Install(std::shared_ptr<Backends::IRemoteConfigBackend>(backend));
        service = &AddService<FirebaseRemoteConfigController>();
    }
    void Start() {
        service->Initialize();
        service->RemoteConfigFetched().Subscribe(
            game, 1, [this](RemoteConfigFetchStatus s) { heard = {heard.count + 1, true, s}; });
        service->RemoteConfigFailed().Subscribe(
            game, 1, [this](RemoteConfigFetchStatus s) { heard = {heard.count + 1, false, s}; });
    }
    void WriteFile(const std::string& text) {
        // A failed ASSERT here leaves only this helper; the test that called it goes on and is
        // reported as failed.
        ASSERT_TRUE(Engine::Files::WriteAtomic(dataFolder.Path(LocalRemoteConfig::FileName), text));
    }
    // Keys are counted from 0 while the names in the file count from 1: Value(0) reads
    // Chest_01_UnlockTime and Value(9) reads Chest_10_UnlockTime.
    float Value(int key) { return service->GetFloatValue(static_cast<RemoteConfigParam>(key)); }

    std::shared_ptr<LocalRemoteConfig> backend = std::make_shared<LocalRemoteConfig>();
    FirebaseRemoteConfigController* service = nullptr;
    Heard<RemoteConfigFetchStatus> heard;
};

// Follows the values through their stages: 0 before any frame, the default of 60 after one frame
// with no event yet, and the file's 2.5 and 900 once the fetch is activated, within six frames.
TEST_F(RemoteConfigTest, TheDataFolderFileIsFetchedAndActivatedOnLaterFrames) {
    WriteFile(
        R"({"values": [{"key": "Chest_01_UnlockTime", "value": 2.5}, {"key": "Chest_10_UnlockTime", "value": 900}]})");
    Start();
    EXPECT_EQ(heard.count, 0) << "inside the call";
    EXPECT_EQ(Value(0), 0) << "defaults are set on a later frame";
    Frames(1);
    EXPECT_EQ(heard.count, 0);
    EXPECT_EQ(Value(0), 60);
    Frames(5);
    ASSERT_EQ(heard.count, 1);
    EXPECT_TRUE(heard.success);
    EXPECT_EQ(heard.status, RemoteConfigFetchStatus::Success);
    // 2.5 has an exact binary form, so comparing floats for equality holds here.
    EXPECT_EQ(Value(0), 2.5f);
    EXPECT_EQ(Value(9), 900);
    EXPECT_EQ(Value(4), 60) << "a key the file does not set keeps its default";
    Seconds(6);
    EXPECT_EQ(heard.count, 1);
}

// The three texts are a cut-off document, a string where a number belongs, and a misspelt
// top-level key. The last shows that a file without `values` is refused, while an empty `values`
// list is accepted.
TEST_F(RemoteConfigTest, ABrokenFileIsLoggedAndTheDefaultsStay) {
    for (const char* text :
         {"{\"values\": [", R"({"values": [{"key": "Chest_01_UnlockTime", "value": "soon"}]})",
          R"({"valeus": []})"}) {
        WriteFile(text);
        heard = {};
        // Emptied for each text, so that a line logged for an earlier one cannot satisfy the check
        // below.
        logged.clear();
        Start();
        Frames(6);
        EXPECT_EQ(heard.count, 1) << text;
        EXPECT_FALSE(heard.success);
        EXPECT_EQ(heard.status, RemoteConfigFetchStatus::Failure);
        EXPECT_TRUE(LoggedContaining("remote configuration: not fetched")) << text;
        EXPECT_EQ(Value(0), 60);
        service->RemoteConfigFetched().UnsubscribeAll(game);
        service->RemoteConfigFailed().UnsubscribeAll(game);
    }
}

TEST_F(RemoteConfigTest, WithoutFileOrShippedAssetTheFetchFails) {
    Start();
    Frames(6);
    EXPECT_EQ(heard.count, 1);
    EXPECT_FALSE(heard.success);
    EXPECT_TRUE(LoggedContaining("no shipped online/remote-config"));
}

TEST_F(RemoteConfigTest, EachPlatformFailureArrivesOnceAsFailedWithoutValues) {
    // The file holds a good value of 2, so a failure that let it through would read 2 instead of
    // the default 60.
    WriteFile(R"({"values": [{"key": "Chest_01_UnlockTime", "value": 2}]})");
    using F = LocalRemoteConfig::Fault;
    struct Case {
        F fault;
        RemoteConfigFetchStatus status;
        // Frames until the event must have arrived: 6 where the backend answers with a failure,
        // 305 where the service has to wait out its 5 s limit.
        int frames;
        const char* log;
    };
    for (auto c :
         {Case{F::Throttled, RemoteConfigFetchStatus::Failure, 6, "REMOTE CONFIG: Fetch throttled until 20"},
          Case{F::Error, RemoteConfigFetchStatus::Failure, 6, "Fetch failed for unknown reason"},
          Case{F::Invalid, RemoteConfigFetchStatus::Failure, 6, "Fetch encountered an error."},
          Case{F::Cancelled, RemoteConfigFetchStatus::Failure, 6, "REMOTE CONFIG: Fetch canceled."},
          Case{F::Pending, RemoteConfigFetchStatus::Pending, 6, "Latest Fetch call still pending."},
          Case{F::NoAnswer, RemoteConfigFetchStatus::Failure, 305, "no answer within 5 s"},
          Case{F::DefaultsNoAnswer, RemoteConfigFetchStatus::Failure, 305, "no answer within 5 s"},
          Case{F::ActivateNoAnswer, RemoteConfigFetchStatus::Failure, 305, "no answer within 5 s"}}) {
        backend->fault = c.fault;
        heard = {};
        logged.clear();
        Start();
        // For the unanswered cases 295 frames pass in silence and the failure must fall within the
        // next 10. The quick cases pass 6 - 10 = -4 and expect nothing heard yet.
        Frames(c.frames - 10);
        EXPECT_EQ(heard.count, 0) << static_cast<int>(c.fault);
        Frames(10);
        EXPECT_EQ(heard.count, 1) << static_cast<int>(c.fault);
        EXPECT_FALSE(heard.success);
        EXPECT_EQ(heard.status, c.status);
        EXPECT_TRUE(LoggedContaining(c.log)) << c.log;
        // After an unanswered activation the value is left unchecked; in the other cases the
        // default must still be in force.
        if (c.fault != F::ActivateNoAnswer) EXPECT_EQ(Value(0), 60);
        service->RemoteConfigFetched().UnsubscribeAll(game);
        service->RemoteConfigFailed().UnsubscribeAll(game);
    }
}

TEST_F(RemoteConfigTest, DebugModeAsksForNoTimeoutAndNoInterval) {
    // Set before Start, because Initialize begins the work that asks for these settings.
    service->isDebugMode = true;
    WriteFile(R"({"values": []})");
    Start();
    Frames(6);
    EXPECT_EQ(backend->fetchTimeoutMs, 0u);
    EXPECT_EQ(backend->minimumFetchIntervalMs, 0u);
    EXPECT_TRUE(heard.success);
}

// Runs the same fixture on the game's own assets. No file is written to the data folder, so the
// fetch falls back to the shipped configuration.
class ShippedRemoteConfigTest : public RemoteConfigTest {
protected:
    ShippedRemoteConfigTest() : RemoteConfigTest(KIRO_ASSET_DIR) {}
};

TEST_F(ShippedRemoteConfigTest, WithoutAFileTheShippedValuesAreTheChestsOwnTimes) {
    Start();
    Frames(6);
    ASSERT_TRUE(heard.success);
    auto& ladder = runtime.GetAssets().Data<Meta::MetaData>("meta/meta");
    // Stops the test before the loop can index past the end of a shorter ladder.
    ASSERT_GE(ladder.allChests.size(), 10u);
    // Ties two assets together: changing a chest's unlock time in the meta data without changing
    // the shipped configuration, or the reverse, fails here for that tier.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Value(i), ladder.allChests[i]->timeToUnlock) << "tier " << i + 1;
}

}  // namespace
}  // namespace Kiro::OnlineTest

// Analytics kept on the device: one JSON line per event in the data folder, the file bounded.

#include <gtest/gtest.h>

#include <string>

#include "backends/local/LocalAnalytics.h"
#include "engine/Fixture.h"
#include "engine/device/Files.h"
#include "online/OnlineFixture.h"

namespace Kiro::BackendsTest {
namespace {

using Backends::Local::LocalAnalytics;

// Sends events to a LocalAnalytics and compares the file it leaves on disk with the exact text
// expected. Each test has its own TemporaryDataFolder, and LocalAnalytics is given no path, so it
// has to find that folder by itself. File() rereads the file on each call, so the checks cover
// what was written, not what the object remembers.
class LocalAnalyticsTest : public EngineTest::EngineFixture {
protected:
    std::string File() const {
        std::string text;
        Engine::Files::ReadAll(folder.Path(LocalAnalytics::FileName), text);
        return text;
    }
    OnlineTest::TemporaryDataFolder folder;
};

TEST_F(LocalAnalyticsTest, EachEventIsOneLineOfNameAndOrderedParameters) {
    LocalAnalytics analytics;
    // Parameters go out as a list of pairs, not as an object, so their order and the repeated
    // xp_level both survive.
    analytics.LogEvent("round_started", {{"playtime", 12.5},
                                         {"numberOfRounds", std::int64_t{3}},
                                         {"character_type", std::string("Kiro \"K\"")},
                                         {"xp_level", std::int64_t{2}},
                                         {"xp_level", std::int64_t{2}}});
    analytics.LogEvent("shop_closed", {});
    EXPECT_EQ(File(),
              "{\"name\":\"round_started\",\"params\":[[\"playtime\",12.5],[\"numberOfRounds\",3],"
              "[\"character_type\",\"Kiro \\\"K\\\"\"],[\"xp_level\",2],[\"xp_level\",2]]}\n"
              "{\"name\":\"shop_closed\",\"params\":[]}\n");
}

TEST_F(LocalAnalyticsTest, ThePastLimitFileKeepsItsNewerHalfInWholeLines) {
    LocalAnalytics analytics(1000);
    // A line with a three-digit id takes 67 bytes, so 200 events come to about 13,000 bytes and
    // pass the limit many times. Half the limit is 500, and dropping a cut line costs under 67
    // more, hence the lower bound of 400.
    for (int i = 0; i < 200; ++i)
        analytics.LogEvent("tutorial_segment", {{"tutorial_segment_id", std::int64_t{i}}});
    std::string text = File();
    EXPECT_LE(text.size(), 1000u);
    EXPECT_GT(text.size(), 400u);
    EXPECT_EQ(text.rfind("{\"name\":", 0), 0u);  // begins with a whole line
    EXPECT_NE(text.find("[\"tutorial_segment_id\",199]]}\n"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
}

TEST_F(LocalAnalyticsTest, AFailedWriteIsLoggedAndKeepsTheLinesBefore) {
    LocalAnalytics analytics;
    analytics.LogEvent("shop_closed", {});
    // One write fails: bento_open is lost, and the next event still follows the first line.
    Engine::Detail::FailNextWrite(28);  // no space left
    analytics.LogEvent("bento_open", {});
    EXPECT_TRUE(LoggedContaining("bento_open was not kept"));
    analytics.LogEvent("bento_reward_ended", {});
    EXPECT_EQ(File(),
              "{\"name\":\"shop_closed\",\"params\":[]}\n{\"name\":\"bento_reward_ended\",\"params\":[]}\n");
}

TEST_F(LocalAnalyticsTest, NothingIsKeptWhileCollectionIsOff) {
    LocalAnalytics analytics;
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("shop_closed", {});
    EXPECT_FALSE(Engine::Files::Exists(folder.Path(LocalAnalytics::FileName)));
}

}  // namespace
}  // namespace Kiro::BackendsTest

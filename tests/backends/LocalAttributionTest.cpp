// Attribution kept on the device: one JSON line per event beside the analytics file, bounded like it.

#include <gtest/gtest.h>

#include <string>

#include "backends/local/LocalAttribution.h"
#include "engine/Fixture.h"
#include "engine/device/Files.h"
#include "online/OnlineFixture.h"

namespace Kiro::BackendsTest {
namespace {

using Backends::Local::LocalAttribution;

// Sends events to a LocalAttribution and checks the JSON lines it leaves in the test's own data
// folder. File() reads them back from disk, so a test can take the text before a failed write and
// compare it with the text after.
class LocalAttributionTest : public EngineTest::EngineFixture {
protected:
    std::string File() const {
        std::string text;
        Engine::Files::ReadAll(folder.Path(LocalAttribution::FileName), text);
        return text;
    }
    OnlineTest::TemporaryDataFolder folder;
};

TEST_F(LocalAttributionTest, EachEventIsOneLineOfNameAndTexts) {
    LocalAttribution attribution;
    // The revenue is passed first but the currency is written first: values come out ordered by
    // key, and numbers stay texts.
    attribution.SendEvent("af_purchase", {{"af_revenue", "4.99"}, {"af_currency", "EUR"}});
    attribution.SendEvent("round_ended", {{"segment_name", "reef \"2\""}});
    EXPECT_EQ(File(),
              "{\"name\":\"af_purchase\",\"values\":{\"af_currency\":\"EUR\",\"af_revenue\":\"4.99\"}}\n"
              "{\"name\":\"round_ended\",\"values\":{\"segment_name\":\"reef \\\"2\\\"\"}}\n");
}

TEST_F(LocalAttributionTest, ThePastLimitFileKeepsItsNewerHalfAndAFailedWriteIsLogged) {
    LocalAttribution attribution(1000);
    // A line with a three-digit level takes 50 bytes, so 200 events make nearly 10,000 and force
    // the file to be cut repeatedly.
    for (int i = 0; i < 200; ++i) attribution.SendEvent("app_active", {{"xp_level", std::to_string(i)}});
    std::string text = File();
    EXPECT_LE(text.size(), 1000u);
    EXPECT_GT(text.size(), 400u);
    EXPECT_EQ(text.rfind("{\"name\":", 0), 0u);
    EXPECT_NE(text.find("{\"xp_level\":\"199\"}}\n"), std::string::npos);
    Engine::Detail::FailNextWrite(28);
    attribution.SendEvent("af_purchase", {});
    EXPECT_TRUE(LoggedContaining("af_purchase was not kept"));
    // The failed write must leave the earlier lines exactly as they were.
    EXPECT_EQ(File(), text);
}

}  // namespace
}  // namespace Kiro::BackendsTest

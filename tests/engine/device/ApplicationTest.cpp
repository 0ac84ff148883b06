// Links are handed over only when they are web or mail links; in batch mode they are only logged.
// State reports end with their owner; the device id is kept.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Fixture.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Files.h"
#include "engine/device/Prefs.h"
#include "engine/device/StateReporters.h"

using namespace Engine;

namespace {

// Checks links, memory use, state reports and the device id against the running process. The
// fixture turns batch mode on, so that accepted links are only logged, and collects the log lines
// for the tests to search. Batch mode, the log listeners and the data folder are shared by the
// whole process, so what a test changes there is put back afterwards.
class ApplicationTest : public EngineTest::EngineFixture {
protected:
    ApplicationTest() {
        wasBatch = Application::IsBatchMode();
        Application::SetBatchMode(true);
        infoListener =
            Log::AddListener([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~ApplicationTest() override {
        // The listener writes to lines through this, so it has to go before the members are
        // destroyed.
        Log::RemoveListener(infoListener);
        Application::SetBatchMode(wasBatch);
    }
    bool wasBatch = false;
    int infoListener = 0;
    std::vector<std::string> lines;
};

TEST_F(ApplicationTest, OnlyWebAndMailLinksAreOpened) {
    struct Case {
        const char* link;
        bool web, mail;
    };
    // Each kind of link is taken by one function and refused by the other. The scheme matches in
    // either case, and a line break spoils an otherwise good link.
    for (auto c : std::initializer_list<Case>{
             {"https://example.org/terms", true, false},
             {"HTTP://example.org", true, false},
             {"mailto:help@example.org?subject=Nomki%20Kiro%20Support&body=a%0ab", false, true},
             {"--help", false, false},
             {"file:///etc/passwd", false, false},
             {"https://example.org/\nsecond", false, false},
             {"", false, false},
         }) {
        EXPECT_EQ(Application::OpenUrl(c.link), c.web) << c.link;
        EXPECT_EQ(Application::OpenMail(c.link), c.mail) << c.link;
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](auto& l) { return l == "open link: https://example.org/terms"; }));
}

TEST_F(ApplicationTest, TheMemoryCounterReadsTheResidentSize) {
    EXPECT_GT(Application::ResidentMiB(), 1.0);
    // The upper bound catches a wrong unit: 100 MiB given in KiB would read 102400, over the limit
    // of 65536.
    EXPECT_LT(Application::ResidentMiB(), 1024.0 * 64);
}

class ReportingMachine : public Component {};
REGISTER_COMPONENT(ReportingMachine, "Test.Device.ReportingMachine");

TEST_F(ApplicationTest, AStateReportEndsWithItsOwner) {
    auto o = Object::Create("ReportingMachine");
    auto& m = o->AddComponent<ReportingMachine>();
    auto& reporters = StateReporters::Get();
    reporters.Add([](auto& out) { out.push_back({"a", "Kiro.Game.State_Meta_Main"}); }, &m);
    // Has no owner, so it outlasts the object below, but its blank state keeps it out of Active.
    reporters.Add([](auto& out) { out.push_back({"b", ""}); });  // in no state
    EXPECT_TRUE(reporters.AnyIn("State_Meta_Main"));
    EXPECT_TRUE(reporters.AnyIn("Kiro.Game.State_Meta_Main"));
    // A state matches by its full name or by the whole part after the last dot, not by any ending.
    EXPECT_FALSE(reporters.AnyIn("Meta_Main"));
    EXPECT_EQ(reporters.Active().size(), 1u);
    o->Destroy();
    Frames(1);
    EXPECT_FALSE(reporters.AnyIn("State_Meta_Main"));
    EXPECT_TRUE(reporters.Active().empty());
}

}  // namespace

namespace {

TEST_F(ApplicationTest, TheDeviceIdIsMadeOnceAndKept) {
    auto saved = Files::DataFolder();
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("kiro-device-" + std::to_string(::getpid()));
    Files::SetDataFolder(folder.string());
    ASSERT_TRUE(Files::PrepareDataFolder());
    std::string id = DeviceInfo::UniqueId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DeviceInfo::UniqueId(), id);
    // A new Prefs object reads the file itself, so this shows that the id reached the disk and not
    // just memory.
    EXPECT_EQ(Prefs(Files::DataPath("prefs.json")).GetString("deviceUniqueId"), id);  // saved at once
    // Without a window the graphics values still read sensibly.
    EXPECT_FALSE(DeviceInfo::GraphicsDeviceName().empty());
    EXPECT_GE(DeviceInfo::GraphicsMemoryMB(), 4000);
    EXPECT_GT(DeviceInfo::ProcessorCount(), 0);
    std::filesystem::remove_all(folder);
    Files::SetDataFolder(saved);
}

}  // namespace

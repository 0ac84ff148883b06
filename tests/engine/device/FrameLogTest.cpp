// The frame log: a line a drawn frame with its steps and input edges, and the states only as they change.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Fixture.h"
#include "engine/device/FrameLog.h"
#include "engine/device/StateReporters.h"
#include "engine/input/Input.h"

namespace fs = std::filesystem;

namespace {

// Frames are run while a log is open, and the file is then read back to see which fields each
// frame wrote. Input is fed between frames, so its edges belong to the next one, and a registered
// reporter supplies the state text. The log has to be closed before the lines are read. The
// reporters and the input feed are shared by the whole process, so the destructor undoes what the
// test did to both.
class FrameLogTest : public EngineTest::EngineFixture {
protected:
    FrameLogTest() { path = fs::temp_directory_path() / ("kiro-frames-" + std::to_string(::getpid())); }
    ~FrameLogTest() override {
        Engine::StateReporters::Get().Remove(reporter);
        Engine::InputFeed::Get().Reset();
        fs::remove(path);
    }
    std::vector<std::string> Lines() const {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    fs::path path;
    int reporter = 0;
};

TEST_F(FrameLogTest, EachDrawnFrameHasALineWithItsInputAndTheStatesAsTheyChange) {
    std::string state = "State_A";
    // The callback refers to the local string, so changing state is enough to change what the next
    // frame reports.
    reporter = Engine::StateReporters::Get().Add([&](auto& out) { out.push_back({"machine", state}); });
    {
        Engine::FrameLog log;
        ASSERT_TRUE(log.Open(runtime, path.string()));
        auto& feed = Engine::InputFeed::Get();
        runtime.Frame(0.02f);
        feed.PointerDown(0, {10, 10});
        feed.KeyDown(Engine::Key::Space);
        runtime.Frame(0.02f);
        feed.PointerUp(0, {10, 10});
        state = "State_B";
        runtime.Frame(0.02f);
        runtime.FrameWithoutDrawing(0.02f);  // not drawn: no line
    }
    runtime.Frame(0.02f);  // the log is closed
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(" steps="), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(" states=State_A"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find(" in="), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" in=mouse0+,Space+"), std::string::npos) << lines[1];
    // The state is still State_A, as on the line before, so it is not repeated.
    EXPECT_EQ(lines[1].find("states="), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(" in=mouse0-"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find(" states=State_B"), std::string::npos) << lines[2];
    Engine::FrameLog unwritable;
    // By now path is a regular file, so nothing can be created beneath it.
    EXPECT_FALSE(unwritable.Open(runtime, (path / "no" / "such").string()));
}

}  // namespace

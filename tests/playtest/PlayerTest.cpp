// The scripted player over a small scene: waiting for states, pausing, restarting on the same data
// folder, the exit statuses, and a state hash that one seed and one script always give.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "engine/device/Prefs.h"
#include "engine/device/StateReporters.h"
#include "engine/time/Random.h"
#include "engine/ui/Button.h"
#include "playtest/Player.h"

using namespace Engine;
using namespace Playtest;
namespace fs = std::filesystem;

namespace {

// Counts frames and starts, reports a state that changes after one second, and counts its quits in
// the preferences, as a game's save would.
class PlayProbe : public Component {
public:
    // Goes up by one a frame, so scripts use it as a frame clock: at 60 fps, "wait 1" leaves it at
    // 60.
    int updates = 0;
    // Holds the quits counted in this data folder before the present start: 0 on a new folder, 1
    // after one restart.
    int quitsBefore = 0;
    bool paused = false;
    void Describe(Fields& f) override {
        f.State(FIELD(updates));
        f.State(FIELD(quitsBefore));
        f.State(FIELD(paused));
    }

private:
    void OnCreate() override {
        // Read once at creation, before this start's own quit is added, so the field stays the
        // same for as long as the probe lives.
        quitsBefore = Prefs::Get().GetInt("quits");
        StateReporters::Get().Add(
            [](auto& out) {
                // The state changes with game time, not with the frame count, so the switch comes
                // at one second whatever the fps. Scripts may leave out the prefix: "until
                // State_Go" is met by "Test.State_Go".
                out.push_back({"probe", Time::Now() < 1 ? "Test.State_Wait" : "Test.State_Go"});
            },
            this);
    }
    void OnUpdate() override {
        ++updates;
        // Tested with == so that the error is logged on one frame only, which is why the tests can
        // expect "1 error". Frame 600 is 10 s at 60 fps but 120 s at 5 fps.
        if (updates == 600) Log::Error("the probe is tired");
    }
    void OnApplicationPause(bool p) override { paused = p; }
    // Adds to the stored number instead of writing updates of its own, so the count grows over
    // restarts and over separate runs on one folder.
    void OnApplicationQuit() override { Prefs::Get().SetInt("quits", Prefs::Get().GetInt("quits") + 1); }
};
// Registered under its full name, while the scripts write just the class name, as in
// PlayProbe.updates.
REGISTER_COMPONENT(PlayProbe, "Test.Playtest.PlayProbe");

// Wanders by the shared random generator: its position depends on the seed.
class PlayDrifter : public Component {
    // The position is the sum of one draw per frame, so it depends on both the seed and the number
    // of frames run. This is what makes two seeds give different state hashes.
    void OnUpdate() override { transform().Translate({Random::Range(-1.0f, 1.0f), 0, 0}); }
};
REGISTER_COMPONENT(PlayDrifter, "Test.Playtest.PlayDrifter");

// Counts the clicks of a button.
class ClickCounter : public Component {
public:
    // OnEnable uses the reference without a check, so the template has to fill it in.
    Ref<Button> button;
    int clicks = 0;
    void Describe(Fields& f) override {
        f.Required(FIELD(button));
        f.State(FIELD(clicks));
    }

private:
    // Paired with OnDisable, so that a counter switched off and on again is subscribed once and
    // does not count a click twice.
    void OnEnable() override { button->onClick.Subscribe(this, &ClickCounter::Clicked); }
    void OnDisable() override {
        if (button) button->onClick.Unsubscribe(this, &ClickCounter::Clicked);
    }
    void Clicked() { ++clicks; }
};
REGISTER_COMPONENT(ClickCounter, "Test.Playtest.ClickCounter");

class PlayerTest : public ::testing::Test {
protected:
    // The process id in the folder's name keeps test processes running side by side apart, and the
    // removal clears what an earlier process with the same id may have left. The folder is not
    // created here. Both callbacks hold this fixture, which outlives the players because each of
    // them is local to Play.
    PlayerTest() {
        folder = fs::temp_directory_path() / ("kiro-player-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        options.assetRoot = KIRO_TEST_DIR "/playtest/assets";
        options.dataFolder = folder.string();
        options.print = [this](std::string_view s) { out += std::string(s) + "\n"; };
        options.report = [this](std::string_view s) { err += std::string(s) + "\n"; };
    }
    ~PlayerTest() override { fs::remove_all(folder); }
    // Runs the text on a new Player and returns its exit status. The output of the run before is
    // dropped, but the data folder is kept, so a second call in one test starts from the first
    // one's save unless the test removes the folder. The name "journey" is what the reported
    // faults begin with, as in "journey:2:".
    int Play(const std::string& text) {
        out.clear();
        err.clear();
        Player player(options);
        return player.Run(ParseScript(text), "journey");
    }
    // Takes the hash from the last stats line printed. The key with its quotes and colon is 13
    // characters long, and the hash after it is 16. Without any stats line the result is empty, so
    // callers check the size before they compare.
    std::string Hash() {
        auto at = out.rfind("\"stateHash\":\"");
        return at == std::string::npos ? "" : out.substr(at + 13, 16);
    }
    fs::path folder;
    // Read anew by each Play, so a test may change the seed or the fps between two runs.
    PlayOptions options;
    std::string out, err;
};

// The first script prints the states on both sides of the one-second switch. The frame count is
// compared with >=, because the wait ends on the frame that sees the new state and that need not
// be exactly the 60th.
TEST_F(PlayerTest, UntilWaitsForAStateAndFailsWithTheLineAndTheActiveStates) {
    EXPECT_EQ(Play("states\nuntil State_Go 2\nexpect PlayProbe.updates >= 60\nstates\n"), Passed) << err;
    EXPECT_EQ(out,
              "FSM_StateManager on Scene(Clone)/Machine: State_emptyState\nprobe: Test.State_Wait\n"
              "FSM_StateManager on Scene(Clone)/Machine: State_emptyState\nprobe: Test.State_Go\n");
    // The wait gives up at 0.1 + 0.5 = 0.6 s, before the probe's switch at one second, so
    // State_Wait must still be among the active states.
    EXPECT_EQ(Play("wait 0.1\nuntil State_Never 0.5\nwait 1\n"), Failed);
    EXPECT_NE(err.find("journey:2: until failed: no machine was in State_Never within 0.5 s"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("active states: State_emptyState, Test.State_Wait"), std::string::npos) << err;
}

// The first wait gives 60 frames. The second passes in the background and must add none, or the
// last line would find 120.
TEST_F(PlayerTest, WhileInTheBackgroundNoFrameRuns) {
    EXPECT_EQ(Play("wait 1\nbackground\nexpect PlayProbe.paused == true\nwait 1\nforeground\n"
                   "expect PlayProbe.paused == false\nexpect PlayProbe.updates == 60\n"),
              Passed)
        << err;
}

// Two restarts make two quits, and the end of the script is a quit as well. The second Play
// therefore reads 3 from the same folder.
TEST_F(PlayerTest, RestartQuitsInTheOrdinaryWayAndKeepsTheDataFolder) {
    EXPECT_EQ(Play("expect PlayProbe.quitsBefore == 0\nrestart\nexpect PlayProbe.quitsBefore == 1\nrestart\n"
                   "expect PlayProbe.quitsBefore == 2\n"),
              Passed)
        << err;
    EXPECT_EQ(Play("expect PlayProbe.quitsBefore == 3\n"), Passed) << err;
}

TEST_F(PlayerTest, AnErrorInTheGameFailsTheScript) {
    EXPECT_EQ(Play("wait 9\nwait 2\nexpect PlayProbe.updates == 660\n"), Failed);
    EXPECT_NE(err.find("journey:2: the game logged 1 error, the first: the probe is tired"),
              std::string::npos)
        << err;
}

TEST_F(PlayerTest, BadUsageAndFaultyContentExitWithTwo) {
    EXPECT_EQ(Play("wait 1\nfly away\n"), BadUsage);
    EXPECT_NE(err.find("journey:2: \"fly\" is not a command"), std::string::npos) << err;
    EXPECT_EQ(Play("monkey\n"), BadUsage);
    EXPECT_NE(err.find("journey:1: monkey: usage: monkey SECONDS"), std::string::npos) << err;
    EXPECT_EQ(Play("autoplay 10 sideways\n"), BadUsage);
    EXPECT_NE(err.find("journey:1: autoplay: \"sideways\" is not one of bot, never, hold"), std::string::npos)
        << err;
    // ParseScript sees only the text, so a template that does not exist can be found only by the
    // player, with the assets at hand.
    EXPECT_EQ(Play("spawn world/nothing\n"), BadUsage);
    EXPECT_NE(err.find("no such template"), std::string::npos) << err;
}

TEST_F(PlayerTest, OneSeedAndOneScriptGiveOneStateHash) {
    // Each run on a new data folder, so that nothing but the seed differs.
    const char* script = "spawn drifter 1 2\nwait 2\nstats\n";
    ASSERT_EQ(Play(script), Passed) << err;
    // Two seconds at 60 fps.
    EXPECT_NE(out.find(R"("frames":120,)"), std::string::npos) << out;
    EXPECT_NE(out.find(R"("objects":5,)"), std::string::npos) << out;
    std::string first = Hash();
    ASSERT_EQ(first.size(), 16u) << out;
    // Without this the second run would find the first one's quit in the preferences, and
    // quitsBefore would be 1 instead of 0.
    fs::remove_all(folder);
    ASSERT_EQ(Play(script), Passed);
    EXPECT_EQ(Hash(), first);
    options.seed = 2;
    fs::remove_all(folder);
    ASSERT_EQ(Play(script), Passed);
    EXPECT_NE(Hash(), first);
}

TEST_F(PlayerTest, RecordRunsOnAndWritesWhatTheMixerPlays) {
    // The recording goes into the data folder before any player has run on it, and the fixture
    // only names that folder.
    fs::create_directories(folder);
    auto wav = (folder / "sound.wav").string();
    // Recording moves the game on as a wait does: 0.5 s at 60 fps is 30 frames.
    ASSERT_EQ(Play("record " + wav + " 0.5\nstats\nexpect PlayProbe.updates == 30\n"), Passed) << err;
    EXPECT_NE(out.find(R"("frames":30,)"), std::string::npos) << out;
    // 24000 samples for each of two channels at two bytes each make 96000 bytes, so 96044 with the
    // header.
    EXPECT_EQ(fs::file_size(wav), 44u + 24000u * 2 * 2);  // a header, then half a second of 16-bit stereo
}

TEST_F(PlayerTest, ClickPressesAVisibleElementThatWouldGetThePress) {
    const char* menu = "spawn menu\nwait 0.1\n";
    // The button is clicked once by its field and once by its text. Both have to reach the same
    // button, hence two clicks.
    EXPECT_EQ(
        Play(std::string(menu) + "texts\nexpect-text \"PLAY\"\nclick ClickCounter.button\nclick \"PLAY\"\n"
                                 "expect ClickCounter.clicks == 2\n"),
        Passed)
        << err;
    // SHOP is listed although the next run cannot click it: a text counts as showing even when
    // another element lies over it.
    EXPECT_EQ(out, "\"PLAY\"\n\"SHOP\"\n");
    EXPECT_EQ(Play(std::string(menu) + "click \"SHOP\"\n"), Failed);
    EXPECT_NE(err.find("Cover would get the press meant for"), std::string::npos) << err;
    EXPECT_EQ(Play(std::string(menu) + "click \"QUIT\"\n"), Failed);
    EXPECT_NE(err.find("no text \"QUIT\" is showing; showing: \"PLAY\", \"SHOP\""), std::string::npos) << err;
    EXPECT_EQ(Play(std::string(menu) + "expect-text \"QUIT\"\n"), Failed);
    EXPECT_EQ(Play(std::string(menu) + "click PlayProbe.updates\n"), Failed);
    EXPECT_NE(err.find("PlayProbe.updates is a value, not an element"), std::string::npos) << err;
}

// The menu's one reachable button counts its clicks and changes nothing else, so after a while the monkey
// finds it a screen that cannot be left. The probe logs an error after 600 frames.
TEST_F(PlayerTest, TheMonkeyPressesWhatShowsAndReplaysFromItsSeed) {
    // Eight seconds are 480 frames, which stops short of the probe's error at frame 600, so the
    // run can pass.
    const char* script = "spawn menu\nmonkey 8\nstats\n";
    ASSERT_EQ(Play(script), Passed) << err;
    auto line = out.substr(0, out.find('\n'));
    EXPECT_TRUE(line.starts_with("monkey seconds=8 ")) << out;
    // State_Go stands before State_Wait although it became active later, so the list does not
    // follow the order in which the states were seen.
    EXPECT_NE(line.find("states=State_emptyState,Test.State_Go,Test.State_Wait"), std::string::npos) << out;
    std::string hash = Hash();
    // Each on a new data folder, so that nothing but the seed differs.
    fs::remove_all(folder);
    // The added line shows that the presses reached the button. It comes after stats, so it cannot
    // alter the hash compared below.
    ASSERT_EQ(Play(script + std::string("expect ClickCounter.clicks > 0\n")), Passed) << err;
    EXPECT_EQ(out.substr(0, out.find('\n')), line);
    EXPECT_EQ(Hash(), hash);
    options.seed = 2;
    fs::remove_all(folder);
    ASSERT_EQ(Play(script), Passed) << err;
    EXPECT_NE(out.substr(0, out.find('\n')), line);
}

// The two failures are told apart by the frame rate. At 5 fps, 90 s are only 450 frames, so the
// stuck screen is reported without the probe's error. At 60 fps, frame 600 comes at 10 s, and the
// error ends the run first.
TEST_F(PlayerTest, TheMonkeyFailsOnAScreenThatCannotBeLeftAndOnALoggedError) {
    options.fps = 5;  // the probe's error comes after two minutes
    EXPECT_EQ(Play("spawn menu\nmonkey 90\n"), Failed);
    EXPECT_NE(err.find("journey:2: monkey failed: a screen that cannot be left: nothing has changed since "),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("none of the 1 visible buttons (Scene(Clone)/Menu(Clone)/Play) nor a tap changes"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("active states: State_emptyState, Test.State_Go\n  showing: \"PLAY\", \"SHOP\""),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("way out? click Scene(Clone)/Menu(Clone)/Play"), std::string::npos) << err;
    options.fps = 60;
    EXPECT_EQ(Play("spawn menu\nmonkey 20\n"), Failed);
    EXPECT_NE(err.find("monkey failed: the game logged an error at 10.00 s (seed 1, 60 fps)"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("the game logged 1 error, the first: the probe is tired"), std::string::npos) << err;
}

// One call has to report faults from two different templates, so the check must not stop at the
// first.
TEST(CheckContentTest, EveryFaultIsPrintedWithItsFileAndLine) {
    std::string out;
    auto print = [&](std::string_view s) { out += std::string(s) + "\n"; };
    EXPECT_EQ(CheckContent(KIRO_TEST_DIR "/playtest/assets", print), Passed) << out;
    out.clear();
    EXPECT_EQ(CheckContent(KIRO_TEST_DIR "/engine/assets", print), BadUsage);
    EXPECT_NE(out.find("templates/test/broken.yaml:3: speed:"), std::string::npos) << out;
    EXPECT_NE(out.find("templates/test/unknown.yaml:4: sped: is not a field here"), std::string::npos) << out;
}

}  // namespace

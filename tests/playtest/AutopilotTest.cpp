// The bot of `autoplay` on the real game: one seed and one script give one ride, and the bot outrides
// a finger that never touches; and the speeds at which a segment shows each of its variants.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "playtest/Autopilot.h"
#include "playtest/Fairness.h"
#include "playtest/Player.h"

namespace fs = std::filesystem;

namespace {

class AutopilotTest : public ::testing::Test {
protected:
    AutopilotTest() {
        folder =
            fs::temp_directory_path() / ("kiro-autopilot-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    ~AutopilotTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // One run from the home screen, then `ride`; returns what it printed and sets `status`.
    std::string Play(const std::string& ride, Playtest::PlayOptions options = {}) {
        fs::remove_all(folder / "save");
        fs::create_directories(folder / "save");
        options.assetRoot = KIRO_ASSET_DIR;
        options.dataFolder = (folder / "save").string();
        options.veteran = true;
        options.seed = 1;
        std::string out;
        options.print = [&out](std::string_view line) { out += std::string(line) + "\n"; };
        options.report = [this](std::string_view line) { reported += std::string(line) + "\n"; };
        Playtest::Player player(options);
        const std::string script =
            "until State_Meta_Main 30\nwait 1.5\nclick MetaUIController.kiroBtn\n"
            "until State_UI_SelectFastForwardBooster 30\nwait 1.2\n"
            "click BoosterScreenController.continueButton\nuntil State_Level_Kiroing 30\n" +
            ride;
        status = player.Run(Playtest::ParseScript(script), "ride");
        return out;
    }
    // A run ridden for `seconds` in the given way; returns the ride's line.
    std::string Ride(const std::string& riding, int seconds) {
        std::string out = Play("autoplay " + std::to_string(seconds) + " " + riding + "\n");
        EXPECT_EQ(status, Playtest::Passed) << reported;
        std::smatch line;
        std::regex_search(out, line, std::regex("autoplay .*"));
        return line.str();
    }
    static float Distance(const std::string& line) {
        std::smatch m;
        return std::regex_search(line, m, std::regex("distance=([0-9.]+)")) ? std::stof(m[1]) : -1;
    }
    static std::string StateHash(const std::string& out) {
        std::smatch m;
        return std::regex_search(out, m, std::regex("\"stateHash\":\"([0-9a-f]+)\"")) ? m[1].str() : "none";
    }
    fs::path folder;
    std::string reported;
    int status = Playtest::Failed;
};

// The finger the bot gave, replayed without the bot, rides the same run to the same state; a ride
// the file does not hold is a failure, not a ride without a finger, and a garbled file is refused.
TEST_F(AutopilotTest, TheBotsFingerReplayedRidesTheSameRunWithoutTheBot) {
    const std::string ride = "autoplay 6\nset KiroerController.isHitable false\nautoplay 4\nstats\n";
    Playtest::PlayOptions save;
    save.saveInputs = (folder / "finger.txt").string();
    const std::string bot = Play(ride, save);
    ASSERT_EQ(status, Playtest::Passed) << reported;
    Playtest::PlayOptions replay;
    replay.replayInputs = save.saveInputs;
    const std::string replayed = Play(ride, replay);
    ASSERT_EQ(status, Playtest::Passed) << reported;
    EXPECT_NE(replayed.find("autoplay replayed frames=360"), std::string::npos) << replayed;
    EXPECT_EQ(StateHash(replayed), StateHash(bot));
    EXPECT_NE(StateHash(Play("autoplay 6 never\nautoplay 4 never\nstats\n")), StateHash(bot));

    Play(ride + "autoplay 1\n", replay);
    EXPECT_EQ(status, Playtest::Failed);
    EXPECT_NE(reported.find("holds 2 rides, and this is autoplay number 3"), std::string::npos) << reported;

    // A file that is not a finger is refused before the game starts.
    {
        std::ofstream(folder / "garbled.txt") << "12 40 7\n3 x1 9\n";
    }
    replay.replayInputs = (folder / "garbled.txt").string();
    reported.clear();
    Play(ride, replay);
    EXPECT_EQ(status, Playtest::BadUsage);
    EXPECT_NE(reported.find("garbled.txt:2: \"x1\" is not a count of frames"), std::string::npos) << reported;
}

TEST_F(AutopilotTest, OneSeedGivesOneRideAndTheBotOutridesAFingerThatNeverTouches) {
    const std::string bot = Ride("bot", 70);
    EXPECT_EQ(Ride("bot", 70), bot);
    const std::string never = Ride("never", 70);
    EXPECT_NE(never.find("end=died"), std::string::npos) << never;
    EXPECT_GT(Distance(bot), Distance(never)) << bot << "\n" << never;
}

// Off a sand bar a press jumps only after the thumb has been up, as the running state counts it; a
// second press in the jump glides; a jump that misses the bar falls back into the wave.
TEST(RiderModelTest, RunningJumpsOnAFreshPressGlidesOnTheNextAndFallsBackIntoTheWave) {
    using Mode = Playtest::RiderModel::Mode;
    Playtest::RiderModel::Tuning t;
    t.waveTop = 9;
    t.glidingGravity = -1.5f;
    t.glidingGravityIncrease = 1.01f;
    Playtest::RiderModel m;
    m.mode = Mode::Run;
    m.y = 12;
    for (int i = 0; i < 10; ++i) m.Step(t, true, 0.02f);  // held since landing: still running
    EXPECT_EQ(m.mode, Mode::Run);
    m.Step(t, false, 0.02f);
    m.Step(t, true, 0.02f);
    ASSERT_EQ(m.mode, Mode::Jump);
    float top = m.y;
    for (int i = 0; i < 20; ++i) {
        m.Step(t, true, 0.02f);
        top = std::max(top, m.y);
    }
    EXPECT_NEAR(top, 12 + 12 * 12 / 60.0f, 0.3f);  // v^2 / 2g above the bar
    Playtest::RiderModel glide = m;
    glide.Step(t, false, 0.02f);
    glide.Step(t, true, 0.02f);
    EXPECT_EQ(glide.mode, Mode::Glide);
    for (int i = 0; i < 100 && m.mode == Mode::Jump; ++i) m.Step(t, true, 0.02f);
    EXPECT_EQ(m.mode, Mode::WaveDown);
    EXPECT_LT(m.y, t.waveTop);
}

TEST(FairnessTest, AVariantShowsFromTheSpeedThatReachesItsRangeToTheNext) {
    const std::vector<glm::vec2> ranges = {{0, 8}, {0, 12}, {0, 16}};
    struct Case {
        int variants, variant;
        glm::vec2 speeds;  // low > high: never shown
    };
    // From 6 to 18 units a second: below 8 no range is reached, at 12 two are.
    const Case cases[] = {
        {3, 0, {6, 7.97f}}, {3, 1, {8, 11.99f}},
        {3, 2, {12, 18}},  // the last variant also stands for the ranges beyond it
        {1, 0, {6, 18}},    {4, 3, {16, 18}},
    };
    for (const auto& c : cases) {
        glm::vec2 got = Playtest::VariantSpeeds(ranges, 6, 18, c.variants, c.variant);
        EXPECT_NEAR(got.x, c.speeds.x, 0.04f) << c.variants << " variants, variant " << c.variant;
        EXPECT_NEAR(got.y, c.speeds.y, 0.04f) << c.variants << " variants, variant " << c.variant;
    }
    // A section that starts at 8 never shows the easiest of three variants.
    glm::vec2 never = Playtest::VariantSpeeds(ranges, 8, 14, 3, 0);
    EXPECT_GT(never.x, never.y);
}

}  // namespace

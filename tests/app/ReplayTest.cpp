// One seed and one script give one state hash through the real game, played twice on two data folders:
// home, a run ridden by the bot, its end and home again at 60 frames a second, and onto the wave at 30
// and 144; another seed rides another run. The hash sees the saved progress as well as the scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "playtest/Player.h"

namespace {

namespace fs = std::filesystem;

// Home, and onto the wave with the bot.
const std::string Ride = R"(until State_Meta_Main 30
wait 1.5
stats
click MetaUIController.kiroBtn
until State_UI_SelectFastForwardBooster 30
wait 1.2
click BoosterScreenController.continueButton
until State_Level_Kiroing 30
autoplay 8 bot
stats
)";
// Then the rest of the run: a death, the result and home again.
const std::string RunEnd = R"(autoplay 300 never
until State_UI_Revive 30
click ReviveScreenController.closeBtn
until State_UI_Result 5
wait 1
click KiroResultScreenController.skipBtn
wait 1
click KiroResultScreenController.continueBtn
until State_Meta_Main 30
wait 4
stats
)";

struct Replay {
    int status = Playtest::Failed;
    std::vector<std::string> hashes;  // at home, during the run, home again
    std::string reported;
};

Replay Play(int fps, std::uint64_t seed, int attempt, const std::string& script) {
    const fs::path folder = fs::temp_directory_path() / ("kiro-replay-" + std::to_string(::getpid()) + "-" +
                                                         std::to_string(fps) + "-" + std::to_string(attempt));
    fs::remove_all(folder);
    Replay replay;
    std::string printed;
    Playtest::PlayOptions options;
    options.assetRoot = KIRO_ASSET_DIR;
    options.dataFolder = folder.string();
    options.fps = fps;
    options.seed = seed;
    options.veteran = true;
    options.print = [&](std::string_view line) { printed += std::string(line) + "\n"; };
    options.report = [&](std::string_view line) { replay.reported += std::string(line) + "\n"; };
    replay.status = Playtest::Player(options).Run(Playtest::ParseScript(script), "replay");
    const std::regex hash("\"stateHash\":\"([0-9a-f]+)\"");
    for (std::sregex_iterator m(printed.begin(), printed.end(), hash), end; m != end; ++m)
        replay.hashes.push_back((*m)[1]);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return replay;
}

/// Plays the script twice and expects the same hashes, as many as it has stats.
void ExpectOneHash(int fps, const std::string& script, std::size_t stats) {
    SCOPED_TRACE(fps);
    const Replay first = Play(fps, 7, 1, script);
    ASSERT_EQ(first.status, Playtest::Passed) << first.reported;
    ASSERT_EQ(first.hashes.size(), stats);
    const Replay second = Play(fps, 7, 2, script);
    ASSERT_EQ(second.status, Playtest::Passed) << second.reported;
    EXPECT_EQ(second.hashes, first.hashes);
}

TEST(ReplayTest, AWholeRunGivesOneStateHashEveryTime) { ExpectOneHash(60, Ride + RunEnd, 3); }

TEST(ReplayTest, OntoTheWaveAtThirtyAndAHundredAndFortyFourFramesASecond) {
    ExpectOneHash(30, Ride, 2);
    ExpectOneHash(144, Ride, 2);
}

TEST(ReplayTest, AnotherSeedRidesAnotherCourse) {
    const Replay seven = Play(60, 7, 3, Ride), eight = Play(60, 8, 4, Ride);
    ASSERT_EQ(seven.status, Playtest::Passed) << seven.reported;
    ASSERT_EQ(eight.status, Playtest::Passed) << eight.reported;
    ASSERT_EQ(seven.hashes.size(), 2u);
    ASSERT_EQ(eight.hashes.size(), 2u);
    EXPECT_NE(seven.hashes[1], eight.hashes[1]);
}

TEST(ReplayTest, TheStateHashSeesTheProgressThatIsSaved) {
    const Replay replay = Play(60, 1, 5,
                               "until State_Meta_Main 30\nstats\n"
                               "set GameController.metaData.allCustomBoards[0].collectedShards 77\nstats\n");
    ASSERT_EQ(replay.status, Playtest::Passed) << replay.reported;
    ASSERT_EQ(replay.hashes.size(), 2u);
    EXPECT_NE(replay.hashes[0], replay.hashes[1]);
}

}  // namespace

// One seed and one script give one state hash through the real game: home, a run ridden by the bot, its
// end and home again, played twice on two data folders at each frame rate; and another seed rides
// another run. The hash sees the saved progress as well as the scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "playtest/Player.h"

namespace {

namespace fs = std::filesystem;

const char* const Ride = R"(until State_Meta_Main 30
wait 1.5
stats
click MetaUIController.kiroBtn
until State_UI_SelectFastForwardBooster 30
wait 1.2
click BoosterScreenController.continueButton
until State_Level_Kiroing 30
autoplay 12 bot
stats
autoplay 300 never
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

Replay Play(int fps, std::uint64_t seed, int attempt, const char* script = Ride) {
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

TEST(ReplayTest, OneSeedAndOneScriptGiveOneStateHashAtEachFrameRate) {
    for (int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        const Replay first = Play(fps, 7, 1);
        ASSERT_EQ(first.status, Playtest::Passed) << first.reported;
        ASSERT_EQ(first.hashes.size(), 3u);
        const Replay second = Play(fps, 7, 2);
        ASSERT_EQ(second.status, Playtest::Passed) << second.reported;
        EXPECT_EQ(second.hashes, first.hashes);
        if (fps == 60) {
            // The hash sees the ride: another seed gives another course.
            const Replay other = Play(fps, 8, 3);
            ASSERT_EQ(other.status, Playtest::Passed) << other.reported;
            ASSERT_EQ(other.hashes.size(), 3u);
            EXPECT_NE(other.hashes[1], first.hashes[1]);
        }
    }
}

TEST(ReplayTest, TheStateHashSeesTheProgressThatIsSaved) {
    const Replay replay = Play(60, 1, 4,
                               "until State_Meta_Main 30\nstats\n"
                               "set GameController.metaData.allCustomBoards[0].collectedShards 77\nstats\n");
    ASSERT_EQ(replay.status, Playtest::Passed) << replay.reported;
    ASSERT_EQ(replay.hashes.size(), 2u);
    EXPECT_NE(replay.hashes[0], replay.hashes[1]);
}

}  // namespace

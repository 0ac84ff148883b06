// The scripted player's --veteran: a new save starts with every tutorial played; a save that exists
// already is left as it is.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "playtest/Player.h"

namespace fs = std::filesystem;

namespace {

class VeteranTest : public ::testing::Test {
protected:
    // The test's name is part of the folder's, so that tests in this fixture do not share a save.
    // The test info is already available while the fixture is being constructed.
    VeteranTest() {
        folder = fs::temp_directory_path() /
                 ("kiro-veteran-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~VeteranTest() override {
        // With an error code the removal reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // Each call plays on a new Player over the same folder, so the save carries over. Reports are
    // not cleared between calls but gather in one text.
    int Play(const std::string& text, bool veteran) {
        Playtest::PlayOptions options;
        options.assetRoot = KIRO_ASSET_DIR;
        options.dataFolder = folder.string();
        options.veteran = veteran;
        options.print = [](std::string_view) {};
        options.report = [this](std::string_view line) { reported += std::string(line) + "\n"; };
        Playtest::Player player(options);
        return player.Run(Playtest::ParseScript(text), "veteran");
    }
    fs::path folder;
    std::string reported;
};

TEST_F(VeteranTest, ANewSaveHasEveryTutorialPlayedAndAnOldOneIsLeftAlone) {
    // The flag is checked again after the restart, when the game starts from a save that already
    // exists.
    const std::string played = R"(until State_Game_Meta 30
expect GameController.data.isOnWaveTutorialPlayed == true
expect GameController.data.isMetaKiroTutorialPlayed == true
expect GameController.data.isMetaChestTutorialPlayed == true
expect GameController.data.isFastForwardMaximizedTutorialPlayed == true
restart
until State_Game_Meta 30
expect GameController.data.isOnWaveTutorialPlayed == true
)";
    EXPECT_EQ(Play(played, true), 0) << reported;

    // Emptied so that the next run, without veteran, makes a save of its own.
    fs::remove_all(folder);
    fs::create_directories(folder);
    EXPECT_EQ(Play("until State_Game_Meta 30\n", false), 0) << reported;  // a new player's save
    // Now veteran is on but the save is already there, so the tutorial must still count as not
    // played.
    EXPECT_EQ(
        Play("until State_Game_Meta 30\nexpect GameController.data.isOnWaveTutorialPlayed == false\n", true),
        0)
        << reported;
}

}  // namespace

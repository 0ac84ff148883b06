// The debug menu's reset through the real game: the game that starts over holds the meta screen's
// template as often as a game started once does, however many resets came before.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"
#include "playtest/Player.h"

namespace {

namespace fs = std::filesystem;

/// Plays the script on a new game over its own data folder; the holds on the meta template it left.
int MetaHoldsAfter(const std::string& script, std::string& reported) {
    const fs::path folder =
        fs::temp_directory_path() /
        ("kiro-debug-reset-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Playtest::PlayOptions options;
    options.assetRoot = KIRO_ASSET_DIR;
    options.dataFolder = folder.string();
    options.veteran = true;
    options.print = [](std::string_view) {};
    options.report = [&reported](std::string_view line) { reported += std::string(line) + "\n"; };
    Playtest::Player player(options);
    const int status = player.Run(Playtest::ParseScript(script), "debug-reset");
    const int holds = player.GetApp().GetRuntime().GetAssets().Holds("meta/meta");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return status == Playtest::Passed ? holds : -1;
}

TEST(DebugResetTest, TheGameStartedOverHoldsTheMetaTemplateAsAFirstStartDoes) {
    std::string reported;
    const int once = MetaHoldsAfter("until State_Meta_Main 30\n", reported);
    ASSERT_GT(once, 0) << reported;
    std::string reset = "until State_Meta_Main 30\n";
    for (int i = 0; i < 2; ++i)
        reset +=
            "wait 2\n"
            "click OverlayUIController.debugBtn\n"
            "click DebugMenue.resetButtonTutorialOff\n"
            "until State_Game_SplashScreen 10\n"
            "until State_Meta_Main 30\n";
    EXPECT_EQ(MetaHoldsAfter(reset, reported), once) << reported;
}

}  // namespace

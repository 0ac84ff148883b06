// The way from home onto the wave and back, twice, through the real game: each time home the scene holds
// exactly what it held before the first run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "playtest/Journey.h"

namespace {

TEST(RideJourneyTest, HomeOntoTheWaveAndHomeAgainTwiceLeavesNothingBehind) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() /
        ("kiro-ride-journey-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto played =
        Playtest::Journeys::Play(Playtest::Journeys::Script("level-ride"), "level-ride", folder);
    EXPECT_EQ(played.status, Playtest::Passed) << played.reported;
    const std::string& printed = played.printed;

    // One stats line at home before the first run, and one after each return.
    std::vector<int> objects;
    const std::regex count("\"objects\":([0-9]+)");
    for (std::sregex_iterator m(printed.begin(), printed.end(), count), end; m != end; ++m)
        objects.push_back(std::stoi((*m)[1]));
    ASSERT_EQ(objects.size(), 3u) << printed;
    EXPECT_EQ(objects[1], objects[0]);
    EXPECT_EQ(objects[2], objects[0]);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace

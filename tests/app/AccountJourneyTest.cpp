// The account journey in the real game: register, sign in, and every save is copied to the user's cloud
// node, the same text as the save file; after a restart the user is still signed in; the password is in
// no file of the data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "backends/local/Sqlite.h"
#include "playtest/Journey.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AccountJourneyTest, TheCloudNodeIsTheSaveFileTheSignInLastsAndThePasswordIsInNoFile) {
    const fs::path folder = fs::temp_directory_path() / "kiro-account-journey";
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        const auto played =
            Playtest::Journeys::Play(Playtest::Journeys::Script("account"), "account", folder);
        ASSERT_EQ(played.status, Playtest::Passed) << played.reported;
    }

    Backends::Local::SqliteFile cloud;
    std::string error;
    ASSERT_TRUE(cloud.Open((folder / "cloud.sqlite").string(), "", error)) << error;
    auto rows = cloud.Query("SELECT path, value FROM nodes WHERE path LIKE 'users/%'", {}, error);
    ASSERT_TRUE(rows) << error;
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front()[1].value_or(""), ReadFile(folder / "SaveData.json"));
    auto session = cloud.Query("SELECT 'users/' || user_id FROM session", {}, error);
    ASSERT_TRUE(session && session->size() == 1u) << error;
    EXPECT_EQ(session->front()[0], rows->front()[0]);  // the signed-in user's own node

    for (auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(ReadFile(entry.path()).find("seaweed42"), std::string::npos) << entry.path();
    }
    fs::remove_all(folder);
}

}  // namespace

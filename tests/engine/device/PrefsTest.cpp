// Stored preferences: typed values that survive a new start, and a damaged file that does not stop one.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/Files.h"
#include "engine/device/Prefs.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Whether a value was kept is checked by opening another Prefs on the same path, which can know
// only what reached the file. The constructor removes any earlier file, so each test starts
// without one, and the destructor deletes the whole folder.
class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() {
        folder = fs::temp_directory_path() / fs::path("kiro-prefs-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        path = (folder / "prefs.json").string();
        fs::remove(path);
    }
    ~PrefsTest() override { fs::remove_all(folder); }
    fs::path folder;
    std::string path;
};

TEST_F(PrefsTest, ValuesKeepTheirTypeAcrossASave) {
    {
        Prefs prefs(path);
        prefs.SetInt("isGameInitialzed", 1);
        prefs.SetFloat("volume", 0.25f);
        // The quotes have to be escaped in the JSON text and come back unchanged.
        prefs.SetString("name", "Kiro \"the\" rider");
        prefs.SetInt("gone", 3);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    Prefs prefs(path);
    EXPECT_EQ(prefs.GetInt("isGameInitialzed"), 1);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("name"), "Kiro \"the\" rider");
    EXPECT_FALSE(prefs.HasKey("gone"));
    // Absent, or held as another type: the fallback.
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    // A float is not converted to an int: 0.25 gives the fallback -1, not 0, and the key still
    // counts as present.
    EXPECT_EQ(prefs.GetInt("volume", -1), -1);
    EXPECT_EQ(prefs.GetString("isGameInitialzed", "none"), "none");
    EXPECT_TRUE(prefs.HasKey("volume"));
}

TEST_F(PrefsTest, NothingIsKeptUntilSave) {
    {
        Prefs prefs(path);
        prefs.SetInt("a", 1);
    }
    // The first object ended without Save, so its destructor must not have written anything.
    EXPECT_FALSE(Prefs(path).HasKey("a"));
}

TEST_F(PrefsTest, ADamagedFileStartsEmptyAndIsReplacedOnSave) {
    // Both closing braces are missing. The entry for a could still be made out, but nothing is
    // salvaged from a file that does not parse.
    ASSERT_TRUE(Files::WriteAtomic(path, "{\"a\": {\"int\": 1"));
    Prefs prefs(path);
    EXPECT_FALSE(prefs.HasKey("a"));
    prefs.SetInt("b", 2);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Prefs(path).GetInt("b"), 2);
}

}  // namespace

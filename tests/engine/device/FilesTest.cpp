// The data folder and atomic replacement: a failed write must leave the old file whole, and a killed
// one only litter that the next write clears.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/device/Files.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Each FilesTest case works on real files in a scratch directory that the constructor empties and
// the destructor deletes, and judges a write by what is then on disk: the text read back and the
// number of entries. The process id in the directory's name keeps test processes that run side by
// side apart. Two settings outlive a call: the injected write failure, which the destructor
// disarms, and the data folder, which its test puts back. The last test needs no directory; it
// changes environment variables and restores them.
class FilesTest : public ::testing::Test {
protected:
    FilesTest() {
        folder = fs::temp_directory_path() / fs::path("kiro-files-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~FilesTest() override {
        Detail::FailNextWrite(0);
        fs::remove_all(folder);
    }
    std::string Path(const char* name) const { return (folder / name).string(); }
    // A failed read is recorded but does not end the test, as an ASSERT cannot be used in a
    // function that returns a value.
    std::string Read(const std::string& path) const {
        std::string text;
        EXPECT_TRUE(Files::ReadAll(path, text)) << path;
        return text;
    }
    // Names that begin with a dot are counted too, so a hidden temporary file shows up here.
    std::size_t Entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    fs::path folder;
};

TEST_F(FilesTest, AWriteReplacesTheWholeFile) {
    auto path = Path("save.json");
    ASSERT_TRUE(Files::WriteAtomic(path, "a long first version of the file"));
    // The second text is shorter, so writing over the old bytes in place would leave the tail of
    // the first.
    ASSERT_TRUE(Files::WriteAtomic(path, "short"));
    EXPECT_EQ(Read(path), "short");
    EXPECT_EQ(Entries(), 1u);  // no temporary file left beside it
}

TEST_F(FilesTest, AWriteClearsWhatAKilledWriteOfTheSameFileLeft) {
    // A process that has ended, and one that still runs (ours, and the one that started us).
    pid_t ended = ::fork();
    // _exit skips exit handlers and destructors, so the child cannot flush the test's buffered
    // output twice or delete the shared folder.
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    int status = 0;
    // Until it is waited for, an ended child keeps its process id and would still look alive.
    ASSERT_EQ(::waitpid(ended, &status, 0), ended);
    auto leftover = [&](const std::string& file, long pid) {
        auto path = folder / ("." + file + "." + std::to_string(pid) + ".tmp");
        EXPECT_TRUE(Files::WriteAtomic(path.string(), "half a save"));
        return path;
    };
    const auto dead = leftover("save.json", ended);
    const auto running = leftover("save.json", ::getppid());
    const auto another = leftover("prefs.json", ended);
    ASSERT_TRUE(Files::WriteAtomic(Path("save.json"), "whole"));
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(running));
    // Its process has ended too, but it belongs to prefs.json, so a write of save.json has no
    // business with it.
    EXPECT_TRUE(fs::exists(another));
    EXPECT_EQ(Read(Path("save.json")), "whole");
}

TEST_F(FilesTest, AFailedWriteReportsWhyAndLeavesTheOldFileWhole) {
    auto path = Path("save.json");
    ASSERT_TRUE(Files::WriteAtomic(path, "the old progress"));
    Detail::FailNextWrite(ENOSPC);
    auto result = Files::WriteAtomic(path, "the new progress, which does not fit");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("No space left on device"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(path), std::string::npos) << result.error;
    EXPECT_EQ(Read(path), "the old progress");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(FilesTest, WritingWhereThereIsNoFolderFails) {
    ASSERT_TRUE(Files::WriteAtomic(Path("plain"), "x"));
    // Here a plain file stands where a folder is needed; on the next line the folder is absent.
    // Neither may be created on the way.
    EXPECT_FALSE(Files::WriteAtomic(Path("plain") + "/inside", "y"));
    EXPECT_FALSE(Files::WriteAtomic(Path("missing") + "/inside", "y"));
    // Filled beforehand, so that finding it empty proves the failed read cleared it.
    std::string text = "stale";
    EXPECT_FALSE(Files::ReadAll(Path("missing"), text));
    EXPECT_TRUE(text.empty());
}

TEST_F(FilesTest, TheDataFolderIsMadeOrItsFaultIsNamed) {
    auto saved = Files::DataFolder();
    // Two levels are missing, and the slash at the end must not be doubled when DataPath appends a
    // name.
    Files::SetDataFolder(Path("deep/data/"));
    EXPECT_TRUE(Files::PrepareDataFolder());
    EXPECT_TRUE(fs::is_directory(folder / "deep/data"));
    EXPECT_EQ(Files::DataPath("prefs.json"), Path("deep/data/prefs.json"));

    ASSERT_TRUE(Files::WriteAtomic(Path("file"), "not a folder"));
    Files::SetDataFolder(Path("file") + "/data");
    auto result = Files::PrepareDataFolder();
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(Path("file")), std::string::npos) << result.error;
    Files::SetDataFolder(saved);
}

TEST(FilesDefaultTest, TheDefaultFolderFollowsXdgThenHome) {
    // Copied into strings at once, because setenv may invalidate the pointer getenv returned.
    std::string xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", "/home/rider", 1);
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(Files::DefaultDataFolder(), "/data/xdg/nomki-kiro");
    ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as the base directory rules say
    EXPECT_EQ(Files::DefaultDataFolder(), "/home/rider/.local/share/nomki-kiro");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Files::DefaultDataFolder(), "/home/rider/.local/share/nomki-kiro");
    ::setenv("HOME", home.c_str(), 1);
    if (!xdg.empty()) ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
}

}  // namespace

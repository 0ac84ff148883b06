#pragma once
// The game's data folder and its files. The folder is $XDG_DATA_HOME/nomki-kiro, else
// ~/.local/share/nomki-kiro, unless the command line names another. A file is only ever replaced by
// writing a new one beside it, syncing it and renaming it over the old, so a failed write (a full disk,
// a folder that cannot be written) leaves the old file whole.

#include <string>
#include <string_view>

namespace Engine {

/// What a file operation did; `error` says why when it failed ("No space left on device").
struct FileResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static FileResult Failed(std::string why) { return {false, std::move(why)}; }
};

namespace Files {

/// $XDG_DATA_HOME/nomki-kiro, else $HOME/.local/share/nomki-kiro.
std::string DefaultDataFolder();
/// The folder in use (the default until SetDataFolder).
const std::string& DataFolder();
void SetDataFolder(std::string folder);
/// A file of the data folder: DataPath("prefs.json").
std::string DataPath(std::string_view name);
/// Creates the data folder (and its parents) and checks that a file can be written there.
FileResult PrepareDataFolder();

/// Creates a folder and its parents.
FileResult CreateFolder(const std::string& folder);
bool Exists(const std::string& path);
/// Reads a whole file.
FileResult ReadAll(const std::string& path, std::string& out);
/// Replaces `path` with `content` by write, sync and rename. On failure the old file is untouched and
/// no temporary file is left behind; one left by a program killed while it wrote goes with the next
/// write.
FileResult WriteAtomic(const std::string& path, std::string_view content);
FileResult Remove(const std::string& path);

}  // namespace Files

namespace Detail {
/// Tests only: the next atomic write fails with this errno after writing part of its content.
void FailNextWrite(int error);
}  // namespace Detail

}  // namespace Engine

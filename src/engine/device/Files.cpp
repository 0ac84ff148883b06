/*
 * Locates the data folder and reads, replaces and removes files. A replacement goes through
 * WriteAtomic: write a temporary file beside the target, sync it, rename it over the target, sync
 * the folder, then clear away temporaries of dead processes. Failures come back as a FileResult
 * with a readable reason. The folder setting and the injected test failure are process-wide and
 * unlocked.
 */
#include "engine/device/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace Engine {
namespace {

// Initialised on first use, so the environment is consulted once; later changes to XDG_DATA_HOME
// or HOME have no effect on it.
std::string& Folder() {
    static std::string folder = Files::DefaultDataFolder();
    return folder;
}

// An errno value for the next write to fail with; 0 means none.
int injectedFailure = 0;

std::string Describe(int error) { return std::strerror(error); }

// Writes everything, retrying short writes and interruptions.
bool WriteFully(int fd, std::string_view content, int& error) {
    // Leaves a half-written temporary file, as a full disk might: 10 bytes of content put 5 on
    // disk. The exchange resets the value, so just one write fails.
    if (injectedFailure) {
        auto half = content.substr(0, content.size() / 2);
        (void)!::write(fd, half.data(), half.size());
        error = std::exchange(injectedFailure, 0);
        return false;
    }
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        // A write may accept fewer bytes than asked; the view moves past those and the loop sends
        // the rest.
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes a rename durable: the folder's entry is synced too.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the rename has already happened, so failing to sync is not reported.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The temporary file of a write into `target`, by the process `pid`.
std::string TemporaryName(const fs::path& target, long pid) {
    // For "prefs.json" and process 1234 this gives ".prefs.json.1234.tmp". RemoveLeftovers parses
    // this shape, so the two must change together.
    return fmt::format(".{}.{}.tmp", target.filename().string(), pid);
}

// A program killed while it wrote leaves its temporary file behind; once that program is gone, the file
// is only litter. Those of programs still running are theirs.
void RemoveLeftovers(const fs::path& target, const std::string& folder) {
    const std::string prefix = "." + target.filename().string() + ".";
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
        // Cuts out what lies between prefix and ".tmp": for ".prefs.json.1234.tmp" that is 20 - 12
        // - 4 = 4 characters, "1234".
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const long pid = std::strtol(digits.c_str(), nullptr, 10);
        // Rebuilding the name rejects digits that do not round-trip, such as "007" or a number too
        // large for a long. Zero must be skipped because kill would take it as the caller's
        // process group.
        if (pid <= 0 || pid == ::getpid() || name != TemporaryName(target, pid)) continue;
        // Signal 0 delivers nothing and only tests whether the process exists. ESRCH alone proves
        // it gone; EPERM means it runs under another user, so its file stays.
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
    }
}

}  // namespace

namespace Files {

std::string DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks.
    if (xdg && *xdg == '/') return std::string(xdg) + "/nomki-kiro";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/nomki-kiro";
}

const std::string& DataFolder() { return Folder(); }

void SetDataFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // Trailing slashes are gone by now, though a lone "/" is kept.
    Folder() = std::move(folder);
}

std::string DataPath(std::string_view name) { return fmt::format("{}/{}", Folder(), name); }

FileResult CreateFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return FileResult::Failed(fmt::format("cannot create the folder {}: {}", folder, ec.message()));
    if (!fs::is_directory(folder, ec)) return FileResult::Failed(fmt::format("{} is not a folder", folder));
    return {};
}

FileResult PrepareDataFolder() {
    if (auto made = CreateFolder(Folder()); !made) return made;
    // A folder can exist and still refuse files (read-only, another owner): try one.
    std::string probe = DataPath(".write-test");
    // The probe takes the same route as real writes, so it also tests creating, syncing and
    // renaming in that folder.
    if (auto wrote = WriteAtomic(probe, "ok\n"); !wrote)
        return FileResult::Failed(
            fmt::format("cannot write to the data folder {}: {}", Folder(), wrote.error));
    Remove(probe);
    return {};
}

bool Exists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

FileResult ReadAll(const std::string& path, std::string& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FileResult::Failed(fmt::format("cannot read {}: {}", path, Describe(errno)));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, since close may overwrite errno.
            int e = errno;
            ::close(fd);
            // Drops the part already read, so a failed read never hands back a truncated file.
            out.clear();
            return FileResult::Failed(fmt::format("cannot read {}: {}", path, Describe(e)));
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return {};
}

FileResult WriteAtomic(const std::string& path, std::string_view content) {
    fs::path target(path);
    // The temporary file must share the target's folder, because rename cannot cross file systems.
    // A bare file name means the current folder.
    std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    std::string temp = folder + "/" + TemporaryName(target, ::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return FileResult::Failed(fmt::format("cannot write {}: {}", path, Describe(errno)));
    int error = 0;
    bool ok = WriteFully(fd, content, error);
    // The sync must precede the rename; otherwise a crash could leave the new name pointing at
    // content that never reached the disk.
    if (ok && ::fsync(fd) != 0) ok = false, error = errno;
    // close runs in either case, but its error counts only if nothing failed earlier, so the first
    // cause is the one reported.
    if (::close(fd) != 0 && ok) ok = false, error = errno;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false, error = errno;
    if (!ok) {
        ::unlink(temp.c_str());
        return FileResult::Failed(fmt::format("cannot write {}: {}", path, Describe(error)));
    }
    SyncFolder(folder);
    RemoveLeftovers(target, folder);
    return {};
}

FileResult Remove(const std::string& path) {
    // A file that is already absent counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return FileResult::Failed(fmt::format("cannot remove {}: {}", path, Describe(errno)));
    return {};
}

}  // namespace Files

namespace Detail {
void FailNextWrite(int error) { injectedFailure = error; }
}  // namespace Detail

}  // namespace Engine

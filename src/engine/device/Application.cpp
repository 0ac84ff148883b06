/*
 * Holds the process-wide settings behind the Application functions and hands links to the desktop.
 * A link passes a scheme test and a character test, then goes to Open, which logs it in batch mode
 * and otherwise starts xdg-open as a child process. The settings are plain variables without a
 * lock.
 */
#include "engine/device/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/device/Log.h"

extern char** environ;

namespace Engine::Application {
namespace {

bool batchMode = true;  // until the program says otherwise: tests and tools run unattended
bool networkReachable = true;
RuntimePlatform platform = RuntimePlatform::Desktop;

bool StartsWith(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// A link is one line of printable text: nothing that a handler could read as an option or a second
// argument.
bool Printable(std::string_view url) {
    // The cast keeps UTF-8 bytes above 127 acceptable; as signed chars they would be negative and
    // count as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
    return true;
}

bool Open(std::string_view url, std::string_view what) {
    if (batchMode) {
        Log::Info("open {}: {}", what, url);
        return true;
    }
    // argv needs a writable, null-terminated string, and a string_view promises neither.
    std::string arg(url);
    char program[] = "xdg-open";
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    // The error comes back as the return value, not through errno. Success means only that the
    // child was started; its exit status is not examined.
    int error = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("cannot open the {} {}: {}", what, url, std::strerror(error));
        return false;
    }
    // The handler returns once it has passed the link on; reap it without holding up the frame.
    std::thread([pid] {
        // The pid is captured by value because Open has returned by then. Without the wait, each
        // finished child would stay a zombie until the game exits.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

const std::string& Version() {
    static const std::string version = KIRO_VERSION;
    return version;
}

bool IsBatchMode() { return batchMode; }
void SetBatchMode(bool batch) { batchMode = batch; }

RuntimePlatform Platform() { return platform; }
void SetPlatform(RuntimePlatform value) { platform = value; }

bool NetworkReachable() { return networkReachable; }
void SetNetworkReachable(bool reachable) { networkReachable = reachable; }

bool OpenUrl(std::string_view url) {
    if (!(StartsWith(url, "https://") || StartsWith(url, "http://")) || !Printable(url)) {
        Log::Warning("not a web link, not opened: {}", url);
        return false;
    }
    return Open(url, "link");
}

bool OpenMail(std::string_view link) {
    if (!StartsWith(link, "mailto:") || !Printable(link)) {
        Log::Warning("not a mail link, not opened: {}", link);
        return false;
    }
    return Open(link, "mail");
}

double ResidentMiB() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long size = 0, resident = 0;
    int n = std::fscanf(f, "%lu %lu", &size, &resident);
    std::fclose(f);
    if (n != 2) return 0;
    // The second number in statm is resident pages: 25600 pages of 4096 bytes give 100 MiB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace Engine::Application

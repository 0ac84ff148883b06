/*
 * Gathers facts about the machine from /proc, /sys, /etc/os-release, uname and the GL context.
 * Each lookup has a fallback, so a missing source yields a default or a plainer answer instead of
 * an error. Graphics values share one cached record, filled by the first query that finds a usable
 * context, while the processor and system values are read again on each call.
 */
#include "engine/device/DeviceInfo.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "engine/device/Prefs.h"
#include "engine/device/Screen.h"

namespace Engine::DeviceInfo {
namespace {

// The first "key : value" line of /proc/cpuinfo with that key.
std::string CpuInfo(std::string_view key) {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        // Keys are padded before the colon, as in "model name\t: ...", so the padding must go
        // before the comparison.
        auto name = line.substr(0, colon);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
        if (name != key) continue;
        auto value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        return value;
    }
    // An empty result covers both an unreadable file and an absent key; callers take it as the cue
    // for their next fallback.
    return "";
}

struct Graphics {
    bool known = false;
    std::string name = "none (no window)";
    std::string type = "none";
    int shaderLevel = 30;
};

// Asked of the GL context of the window, once one is current; until then the defaults stand.
const Graphics& QueryGraphics() {
    // Lives across calls. While `known` is false each call tries again, so asking before the
    // window exists does not fix the defaults for good. The context must be current on the calling
    // thread.
    static Graphics g;
    if (g.known || !SDL_GL_GetCurrentContext()) return g;
    auto text = [](GLenum what) {
        auto* s = reinterpret_cast<const char*>(glGetString(what));
        return std::string(s ? s : "");
    };
    std::string renderer = text(GL_RENDERER);
    // Returning before `known` is set leaves the query open for a later call.
    if (renderer.empty()) return g;
    g.known = true;
    g.name = renderer;
    g.type = text(GL_VERSION);
    std::string glsl = text(GL_SHADING_LANGUAGE_VERSION);  // "OpenGL ES GLSL ES 3.20"
    auto digit = glsl.find_first_of("0123456789");
    if (digit != std::string::npos) {
        int major = 0, minor = 0;
        // The minor part has two digits: "3.20" reads as 3 and 20, giving 3 * 10 + 20 / 10 = 32.
        // Text that does not parse keeps the default 30.
        if (std::sscanf(glsl.c_str() + digit, "%d.%d", &major, &minor) == 2)
            g.shaderLevel = major * 10 + minor / 10;
    }
    return g;
}

}  // namespace

int ProcessorFrequencyMHz() {
    std::ifstream max("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    long khz = 0;
    // The kernel reports kHz here: 3600000 becomes 3600.
    if (max >> khz && khz > 0) return static_cast<int>(khz / 1000);
    // Adding 0.5 rounds to nearest, so "2399.987" gives 2400. With no such key, atof of the empty
    // text is 0 and the result is 0.
    return static_cast<int>(std::atof(CpuInfo("cpu MHz").c_str()) + 0.5);
}

// hardware_concurrency may return 0 when the count cannot be determined.
int ProcessorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

std::string ProcessorType() {
    std::string name = CpuInfo("model name");
    if (name.empty()) name = CpuInfo("Hardware");
    if (name.empty()) {
        // Last resort when cpuinfo names no model: the bare architecture, such as "x86_64".
        utsname u{};
        if (uname(&u) == 0) name = u.machine;
    }
    return name.empty() ? "unknown" : name;
}

std::string GraphicsDeviceName() { return QueryGraphics().name; }
std::string GraphicsDeviceType() { return QueryGraphics().type; }
int GraphicsMemoryMB() { return Screen::GraphicsMemoryMB(); }
int GraphicsShaderLevel() { return QueryGraphics().shaderLevel; }
bool GraphicsMultiThreaded() { return false; }

std::string OperatingSystem() {
    std::string pretty;
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // 12 is the length of "PRETTY_NAME="; the surrounding quotes, if present, are stripped
            // next.
            pretty = line.substr(12);
            if (pretty.size() >= 2 && pretty.front() == '"' && pretty.back() == '"')
                pretty = pretty.substr(1, pretty.size() - 2);
        }
    utsname u{};
    std::string kernel = uname(&u) == 0 ? fmt::format("{} {} {}", u.sysname, u.release, u.machine) : "Linux";
    return pretty.empty() ? kernel : pretty + ", " + kernel;
}

std::string UniqueId() {
    constexpr std::string_view key = "deviceUniqueId";
    auto& prefs = Prefs::Get();
    std::string id = prefs.GetString(key);
    if (!id.empty()) return id;
    // From the system's entropy, not the game's generator: asking must not change a seeded run.
    std::random_device device;
    // Four 32-bit draws, each padded to 8 hex digits, make an identifier of always 32 characters.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", device());
    prefs.SetString(key, id);
    prefs.Save();
    return id;
}

}  // namespace Engine::DeviceInfo

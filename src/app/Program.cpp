#include "app/Program.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>

#include <fmt/format.h>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/assets/DataNode.h"
#include "engine/device/FrameLog.h"
#include "engine/device/Log.h"
#include "engine/device/Window.h"

namespace Kiro {
namespace {

volatile std::sig_atomic_t signalled = 0;

extern "C" void OnQuitSignal(int) { signalled = 1; }

void CatchQuitSignals() {
    struct sigaction action{};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Opens the window, starts the scene and runs frames in real time until something asks to quit: the
// window's close, SIGINT or SIGTERM, or the game itself. The window outlives the runtime, so that the
// scene's graphics are freed while their context still exists.
int RunWindowed(const ProgramOptions& options) {
    std::unique_ptr<Engine::Window> window;
    App app(options.app);
    Engine::WindowOptions wo;
    wo.width = options.app.size.x;
    wo.height = options.app.size.y;
    wo.fullScreen = options.app.fullscreen;
    wo.touchScreen = options.app.touch;
    std::string error;
    window = Engine::Window::Open(wo, error);
    if (!window) {
        const char* x = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        bool noDisplay = (!x || !*x) && (!wayland || !*wayland);
        fmt::print(stderr, "nomki-kiro: cannot open the window: {}{}\n", error,
                   noDisplay ? " (no display: DISPLAY is not set)" : "");
        return 1;
    }
    app.Start();
    auto& runtime = app.GetRuntime();
    Engine::FrameLog frameLog;
    if (!options.frameLog.empty() && !frameLog.Open(runtime, options.frameLog)) {
        fmt::print(stderr, "nomki-kiro: cannot write the frame log {}\n", options.frameLog);
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!runtime.QuitRequested()) {
        if (signalled) {
            Engine::Log::Info("quit on a signal");
            runtime.RequestQuit();
            break;
        }
        window->PumpEvents();
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        runtime.Frame(dt);  // waits for the screen's refresh when it presents
        // Hidden, without focus or without vertical sync a window does not wait for its refresh: do not spin.
        if (runtime.IsPaused()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        } else if (!window->VerticalSync()) {
            auto period = std::chrono::duration<double>(1.0 / window->RefreshRate());
            std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(period));
        }
    }
    app.Quit();
    return 0;
}

}  // namespace

int RunProgram(int argc, char** argv) {
    ProgramOptions options;
    auto outcome = ParseCommandLine(argc, argv, options);
    if (!outcome.out.empty()) fmt::print("{}", outcome.out);
    if (!outcome.err.empty()) fmt::print(stderr, "{}", outcome.err);
    if (outcome.exitCode >= 0) return outcome.exitCode;

    Engine::Log::SetTerminalLevel(options.verbose ? Engine::LogLevel::Debug : Engine::LogLevel::Warning);
    CatchQuitSignals();
    try {
        options.app.assetRoot = FindAssetFolder();
        options.app.headless = false;
        return RunWindowed(options);
    } catch (const AppError& e) {
        fmt::print(stderr, "nomki-kiro: {}\n", e.what());
    } catch (const Engine::ContentError& e) {
        fmt::print(stderr, "nomki-kiro: faulty content: {}\n", e.what());
    } catch (const std::exception& e) {
        fmt::print(stderr, "nomki-kiro: {}\n", e.what());
    }
    return 1;
}

}  // namespace Kiro

#include "app/Program.h"

#include <csignal>

#include <fmt/format.h>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/assets/DataNode.h"
#include "engine/device/Log.h"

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

// Opens the window, starts the scene and runs frames in real time until something asks to quit.
int RunWindowed(App& app) {
    (void)app;
    fmt::print(stderr, "nomki-kiro: the window is not available yet\n");
    return 1;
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
        App app(options.app);
        return RunWindowed(app);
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

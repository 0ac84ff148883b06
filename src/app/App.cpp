#include "app/App.h"

#include <malloc.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "core/fsm/FSM_StateManager.h"
#include "engine/assets/Assets.h"
#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "engine/device/Log.h"
#include "engine/device/Prefs.h"
#include "engine/device/Screen.h"
#include "engine/device/StateReporters.h"
#include "engine/input/Input.h"

namespace fs = std::filesystem;

namespace Kiro {
namespace {

// The game's state machines, for the scripted player's `until` and `states`.
void ReportMachines(std::vector<Engine::StateReporters::Report>& out) {
    for (const auto* machine : ZUB_Core::FSM::FSM_StateManager::ActiveMachines())
        if (auto* state = machine->currentState.Get())
            out.push_back({machine->DebugName(), state->Type().fullName});
}

bool HoldsContent(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / "templates" / (std::string(App::SceneTemplate) + ".yaml"), ec);
}

}  // namespace

App::App(AppOptions opts) : options(std::move(opts)) {
    // Large blocks (synthesised tunes, rasters on their way to the atlas) are mapped and given back
    // whole when freed. Left to itself, the allocator raises this bar after each such block is freed, and
    // the blocks after it then stay in its heaps as free but resident memory: a one-time step of some
    // 25 MiB after the first runs that bring new tunes and creatures.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    Engine::Files::SetDataFolder(options.dataFolder.empty() ? Engine::Files::DefaultDataFolder()
                                                            : options.dataFolder);
    if (auto ready = Engine::Files::PrepareDataFolder(); !ready) throw AppError(ready.error);
    std::string logPath = Engine::Files::DataPath("log.txt");
    if (!Engine::Log::OpenFile(logPath)) throw AppError(fmt::format("cannot write the log file {}", logPath));

    Engine::Application::SetBatchMode(options.batch);
    Engine::Application::SetNetworkReachable(!options.offline);
    Engine::Application::SetPlatform(options.platform);
    Engine::InputFeed::Get().Reset();
    Engine::InputFeed::Get().SetTouchScreen(options.touch);

    Engine::RuntimeOptions ro;
    ro.assetRoot = options.assetRoot;
    ro.seed = options.seed;
    ro.setLocalNow = options.setLocalNow;
    ro.localNow = options.localNow;
    ro.headless = options.headless;
    runtime = std::make_unique<Engine::Runtime>(ro);
    if (options.headless) Engine::Screen::SetSize(options.size.x, options.size.y);  // the window sets its own
    Engine::StateReporters::Get().Add(ReportMachines);
    Engine::Log::Info("Nomki Kiro {} on {}; data in {}; content in {}", Engine::Application::Version(),
                      options.headless ? "no window" : "a window", Engine::Files::DataFolder(),
                      options.assetRoot);
}

App::~App() {
    Quit();
    runtime.reset();
    Engine::Log::CloseFile();
}

void App::Start() { sceneRoot = runtime->GetAssets().InstantiateNow(SceneTemplate); }

void App::Quit() {
    if (quit) return;
    quit = true;
    runtime->Quit();
    if (auto* prefs = runtime->FindService<Engine::Prefs>()) prefs->Save();
    Engine::Log::Info("quit");
}

std::string FindAssetFolder() {
    if (const char* env = std::getenv("NOMKI_KIRO_ASSETS"); env && *env) {
        if (!HoldsContent(env))
            throw AppError(fmt::format("NOMKI_KIRO_ASSETS is {}, which holds no templates/{}.yaml", env,
                                       App::SceneTemplate));
        return env;
    }
    // Beside the program first, so that an installed game never reads the tree it was built from.
    std::vector<fs::path> tried;
    char self[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        fs::path folder = fs::path(std::string(self, static_cast<std::size_t>(n))).parent_path();
        tried.push_back(folder / KIRO_INSTALLED_ASSET_DIR);
        tried.push_back(folder / ".." / ".." / "assets");
        tried.push_back(folder / "assets");
    }
    tried.emplace_back(KIRO_ASSET_DIR);
    for (auto& folder : tried)
        if (HoldsContent(folder)) return fs::weakly_canonical(folder).string();
    std::string list;
    for (auto& folder : tried) list += "\n  " + folder.string();
    throw AppError("cannot find the game's content (assets/); looked in:" + list +
                   "\nset NOMKI_KIRO_ASSETS to the assets folder");
}

}  // namespace Kiro
